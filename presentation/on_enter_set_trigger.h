#pragma once
// OnEnterSetTrigger: Sets a trigger when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetTrigger : public StateBehaviourKind<OnEnterSetTrigger> {
 public:
  std::string_view KindName() const override { return "OnEnterSetTrigger"; }
  std::string parameterName;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetTrigger>& k);
};

}  // namespace yg
