#pragma once
// InverseLerpParameter: While the state is current, sets a float parameter to setOffset + setMultiplier times where
// another float parameter lies between startValue and endValue (0..1).

#include <string>
#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class InverseLerpParameter : public StateBehaviourKind<InverseLerpParameter> {
 public:
  std::string_view KindName() const override { return "InverseLerpParameter"; }
  std::string getParamater;
  std::string setParamater;
  float startValue = 0;
  float endValue = 1;
  float setOffset = 0;
  float setMultiplier = 1;
  void OnStateUpdate(Animator& animator) override;
  static void Describe(KindBuilder<InverseLerpParameter>& k);
};

}  // namespace yg
