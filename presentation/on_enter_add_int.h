#pragma once
// OnEnterAddInt: Adds value to an integer parameter when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterAddInt : public StateBehaviourKind<OnEnterAddInt> {
 public:
  std::string_view KindName() const override { return "OnEnterAddInt"; }
  std::string parameterName;
  int value = 0;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterAddInt>& k);
};

}  // namespace yg
