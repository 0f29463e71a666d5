/*
 * Turns raises of a shared event into an animator trigger, holding the event and callback id of
 * the current subscription so that it can be undone.
 */
#include "presentation/void_listener_animator.h"

#include "platform/reflect.h"

namespace yg {

void VoidListenerAnimator::Subscribe() {
  // Dropping the old subscription first keeps a repeated call from setting the trigger twice per
  // raise.
  Unsubscribe();
  if (SharedEvent<void>* e = reference.Get()) {
    id_ = e->SubscribeVoid([this] { SetTrigger(); });
    // Kept apart from reference, so Unsubscribe reaches the event that holds id_ even if reference
    // has changed since.
    subscribed_ = e;
  }
}
void VoidListenerAnimator::Unsubscribe() {
  if (SharedEvent<void>* e = subscribed_.Get()) e->UnsubscribeVoid(id_);
  subscribed_ = nullptr;
}
void VoidListenerAnimator::Describe(KindBuilder<VoidListenerAnimator>& k) {
  k.Base<AnimatorExtension>();
  k.Field("reference", &VoidListenerAnimator::reference);
}

}  // namespace yg
