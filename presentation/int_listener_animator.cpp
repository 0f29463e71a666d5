/*
 * Hands each int an event raises to the animator's integer parameter. The event subscribed to is
 * kept apart from `reference`, so unsubscribing still reaches it after `reference` has been
 * changed.
 */
#include "presentation/int_listener_animator.h"

#include "platform/reflect.h"

namespace yg {

void IntListenerAnimator::Subscribe() {
  // Dropping the earlier subscription first keeps a repeated call from losing its id.
  Unsubscribe();
  if (SharedEvent<int>* e = reference.Get()) {
    id_ = e->Subscribe([this](const int& v) { SetInteger(v); }, /*replay=*/true);
    subscribed_ = e;
  }
}
void IntListenerAnimator::Unsubscribe() {
  if (SharedEvent<int>* e = subscribed_.Get()) e->Unsubscribe(id_);
  subscribed_ = nullptr;
}
void IntListenerAnimator::Describe(KindBuilder<IntListenerAnimator>& k) {
  k.Base<AnimatorExtension>();
  k.Field("reference", &IntListenerAnimator::reference);
}

}  // namespace yg
