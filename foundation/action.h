#pragma once
// An action component that raises an authored signal, at its first run if asked.

#include <string_view>

#include "foundation/base_action.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class Action : public BaseAction {
 public:
  static constexpr std::string_view kKindName = "Action";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Action>& k);

  // Whether the action is performed when the component first runs.
  bool actOnStart = true;
  // Raised by every Act().
  Signal<> OnAct;

  // Raises OnAct.
  void Act() override;

  void OnFirstRun() override;
};

}  // namespace yg
