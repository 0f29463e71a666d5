#pragma once
// OnEnterRaiseEvent: Raises a shared event (without payload) when the state is entered.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_event.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterRaiseEvent : public StateBehaviourKind<OnEnterRaiseEvent> {
 public:
  std::string_view KindName() const override { return "OnEnterRaiseEvent"; }
  Ref<SharedEvent<void>> onEnter;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterRaiseEvent>& k);
};

}  // namespace yg
