#pragma once
// Flips a shared bool.

#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class ToggleBoolAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "ToggleBoolAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ToggleBoolAction>& k);

  Ref<SharedValue<bool>> boolVariable;

  // boolVariable = not its current value; nothing when it is not set.
  void Do() override;
  // boolVariable = not v; nothing when it is not set.
  void Inverse(bool v);
};

}  // namespace yg
