#pragma once
// OnExitEvent: Raises OnExit when the state is left.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitEvent : public StateBehaviourKind<OnExitEvent> {
 public:
  std::string_view KindName() const override { return "OnExitEvent"; }
  Signal<> OnExit;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitEvent>& k);
};

}  // namespace yg
