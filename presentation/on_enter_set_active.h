#pragma once
// OnEnterSetActive: Activates or deactivates the state machine's object when the state is entered.

#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetActive : public StateBehaviourKind<OnEnterSetActive> {
 public:
  std::string_view KindName() const override { return "OnEnterSetActive"; }
  bool setActive = false;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetActive>& k);
};

}  // namespace yg
