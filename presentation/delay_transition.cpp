/*
 * Counts time inside an animator state and then plays another one. The timer is cleared on entry,
 * on exit and after playing, so each stay counts from zero.
 */
#include "presentation/delay_transition.h"

#include "platform/animation/animator.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void DelayTransition::OnStateEnter(Animator& /*animator*/) {
  timer = 0;
}

void DelayTransition::OnStateUpdate(Animator& animator) {
  if (!animator.GetBool(parameter)) timer = 0;
  // Tested before this frame's time is added: with a duration of 0.5 and frames of 0.25, the third
  // update plays the state.
  if (duration.Value() <= timer) {
    animator.Play(stateName);
    timer = 0;
  } else {
    timer += animator.GetEngine().GetTime().deltaTime;
  }
}

void DelayTransition::OnStateExit(Animator& /*animator*/) {
  timer = 0;
}

void DelayTransition::Describe(KindBuilder<DelayTransition>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameter", &DelayTransition::parameter);
  k.Field("duration", &DelayTransition::duration);
  k.Field("stateName", &DelayTransition::stateName);
  k.Field("timer", &DelayTransition::timer);
}

}  // namespace yg
