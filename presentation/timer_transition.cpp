/*
 * Counts down from the duration set on state entry and then plays the target state.
 */
#include "presentation/timer_transition.h"

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void TimerTransition::OnStateEnter(Animator& /*animator*/) {
  timer = duration.Value();
}

void TimerTransition::OnStateUpdate(Animator& animator) {
  // The check precedes the subtraction, so Play comes one update after the timer runs out: with
  // duration 1 and steps of 0.5, the third update plays.
  if (timer <= 0) {
    timer = 0;
    animator.Play(stateName);
  } else {
    timer -= animator.GetEngine().GetTime().deltaTime;
  }
}

void TimerTransition::Describe(KindBuilder<TimerTransition>& k) {
  k.Base<StateBehaviour>();
  k.Field("duration", &TimerTransition::duration);
  k.Field("stateName", &TimerTransition::stateName);
  k.Field("timer", &TimerTransition::timer);
  k.Op("StartTimer", &TimerTransition::StartTimer);
}

}  // namespace yg
