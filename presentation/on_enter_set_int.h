#pragma once
// OnEnterSetInt: Sets an integer parameter when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetInt : public StateBehaviourKind<OnEnterSetInt> {
 public:
  std::string_view KindName() const override { return "OnEnterSetInt"; }
  std::string parameterName;
  int value = 0;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetInt>& k);
};

}  // namespace yg
