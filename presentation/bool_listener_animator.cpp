/*
 * Ties an animator bool to a shared value, pairing each subscription with the value it was made
 * on.
 */
#include "presentation/bool_listener_animator.h"

#include "platform/reflect.h"

namespace yg {

void BoolListenerAnimator::Subscribe() {
  // Dropping the earlier subscription first keeps a repeated call from leaving two callbacks.
  Unsubscribe();
  if (SharedValue<bool>* v = variable.Get()) {
    id_ = v->OnChanged().Subscribe([this](const bool& b) { SetBool(b); }, /*replay=*/true);
    // Remembered apart from variable, so that reassigning variable still unsubscribes from the
    // right list.
    subscribed_ = v;
  }
}
void BoolListenerAnimator::Unsubscribe() {
  if (SharedValue<bool>* v = subscribed_.Get()) v->OnChanged().Unsubscribe(id_);
  subscribed_ = nullptr;
}
void BoolListenerAnimator::OnFirstRun() {
  if (SharedValue<bool>* v = variable.Get()) SetBool(v->Value());
}
void BoolListenerAnimator::Describe(KindBuilder<BoolListenerAnimator>& k) {
  k.Base<AnimatorExtension>();
  k.Field("variable", &BoolListenerAnimator::variable);
}

}  // namespace yg
