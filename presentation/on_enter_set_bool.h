#pragma once
// OnEnterSetBool: Sets a bool parameter when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetBool : public StateBehaviourKind<OnEnterSetBool> {
 public:
  std::string_view KindName() const override { return "OnEnterSetBool"; }
  std::string parameterName;
  bool value = false;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetBool>& k);
};

}  // namespace yg
