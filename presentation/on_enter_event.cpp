/*
 * Forwards an animator state's entry to a signal owned by the behaviour itself, without using the
 * animator.
 */
#include "presentation/on_enter_event.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterEvent::OnStateEnter(Animator& /*animator*/) {
  onEnter.Invoke();
}

void OnEnterEvent::Describe(KindBuilder<OnEnterEvent>& k) {
  k.Base<StateBehaviour>();
  k.Field("onEnter", &OnEnterEvent::onEnter);
}

}  // namespace yg
