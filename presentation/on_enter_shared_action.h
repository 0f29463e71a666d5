#pragma once
// OnEnterSharedAction: Performs a shared action when the state is entered.

#include "platform/animation/state_behaviour.h"
#include "platform/reactive/shared_action.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSharedAction : public StateBehaviourKind<OnEnterSharedAction> {
 public:
  std::string_view KindName() const override { return "OnEnterSharedAction"; }
  Ref<SharedAction> action;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSharedAction>& k);
};

}  // namespace yg
