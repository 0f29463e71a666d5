#pragma once
// OnEnterResetTrigger: Resets a trigger when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterResetTrigger : public StateBehaviourKind<OnEnterResetTrigger> {
 public:
  std::string_view KindName() const override { return "OnEnterResetTrigger"; }
  std::string parameter;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterResetTrigger>& k);
};

}  // namespace yg
