#pragma once
// OnEnterSetFloat: Sets a float parameter when the state is entered.

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class OnEnterSetFloat : public StateBehaviourKind<OnEnterSetFloat> {
 public:
  std::string_view KindName() const override { return "OnEnterSetFloat"; }
  std::string parameterName;
  float value = 0;
  void OnStateEnter(Animator& animator) override;
  static void Describe(KindBuilder<OnEnterSetFloat>& k);
};

}  // namespace yg
