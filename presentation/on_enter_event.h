#pragma once
// OnEnterEvent: Raises onEnter when the state is entered.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterEvent : public StateBehaviourKind<OnEnterEvent> {
 public:
  std::string_view KindName() const override { return "OnEnterEvent"; }
  Signal<> onEnter;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterEvent>& k);
};

}  // namespace yg
