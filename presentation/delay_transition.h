#pragma once
// DelayTransition: Plays stateName once the bool parameter has stayed true for duration seconds of scaled time
// in the state; the count restarts whenever the parameter is false.

#include <string>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class DelayTransition : public StateBehaviourKind<DelayTransition> {
 public:
  std::string_view KindName() const override { return "DelayTransition"; }
  std::string parameter;
  ValueRef<float> duration = 0.0f;
  std::string stateName;
  float timer = 0;
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  void OnStateExit(Animator& animator) override;
  static void Describe(KindBuilder<DelayTransition>& k);
};

}  // namespace yg
