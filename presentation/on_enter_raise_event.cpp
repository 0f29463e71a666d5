/*
 * Forwards an animator state's entry to a referenced shared event; with no event set, entering
 * does nothing.
 */
#include "presentation/on_enter_raise_event.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterRaiseEvent::OnStateEnter(Animator& /*animator*/) {
  if (SharedEvent<void>* e = onEnter.Get()) e->Raise();
}

void OnEnterRaiseEvent::Describe(KindBuilder<OnEnterRaiseEvent>& k) {
  k.Base<StateBehaviour>();
  k.Field("onEnter", &OnEnterRaiseEvent::onEnter);
}

}  // namespace yg
