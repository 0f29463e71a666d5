/*
 * Forwards an animator state's exit to a signal owned by the behaviour, without using the
 * animator.
 */
#include "presentation/on_exit_event.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnExitEvent::OnStateExit(Animator& /*animator*/) {
  OnExit.Invoke();
}

void OnExitEvent::Describe(KindBuilder<OnExitEvent>& k) {
  k.Base<StateBehaviour>();
  k.Field("OnExit", &OnExitEvent::OnExit);
}

}  // namespace yg
