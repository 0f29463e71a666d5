#pragma once
// TimerTransition: Plays stateName once duration seconds of scaled time have passed in the state.

#include <string>
#include "platform/animation/state_behaviour.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class TimerTransition : public StateBehaviourKind<TimerTransition> {
 public:
  std::string_view KindName() const override { return "TimerTransition"; }
  void StartTimer(float seconds) { timer = seconds; }
  ValueRef<float> duration = 0.0f;
  std::string stateName;
  float timer = 0;
  void OnStateEnter(Animator& animator) override;
  void OnStateUpdate(Animator& animator) override;
  static void Describe(KindBuilder<TimerTransition>& k);
};

}  // namespace yg
