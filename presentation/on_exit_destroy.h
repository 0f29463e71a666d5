#pragma once
// OnExitDestroy: When the state is left, asks the nearest Destroy component on the state machine's object or
// above it to remove its object.

#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnExitDestroy : public StateBehaviourKind<OnExitDestroy> {
 public:
  std::string_view KindName() const override { return "OnExitDestroy"; }
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<OnExitDestroy>& k);
};

}  // namespace yg
