#pragma once
// Writes the ratio of two shared ints to a shared float.

#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class IntIntRatioAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "IntIntRatioAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<IntIntRatioAction>& k);

  Ref<SharedValue<int>> value;
  Ref<SharedValue<int>> max;
  Ref<SharedValue<float>> lerp;

  // lerp = value / max as floats (a max of 0 gives an infinite or undefined ratio).
  // Does nothing unless all three values are set.
  void Do() override;
};

}  // namespace yg
