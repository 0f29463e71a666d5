/*
 * Forwards a float event to the animator parameter, holding at most one subscription at a time.
 */
#include "presentation/float_listener_animator.h"

#include "platform/reflect.h"

namespace yg {

void FloatListenerAnimator::Subscribe() {
  // Makes a repeated call harmless instead of leaving two callbacks registered.
  Unsubscribe();
  if (SharedEvent<float>* e = reference.Get()) {
    id_ = e->Subscribe([this](const float& v) { SetFloat(v); }, /*replay=*/true);
    subscribed_ = e;
  }
}
void FloatListenerAnimator::Unsubscribe() {
  // Goes by the event actually subscribed to, since `reference` may have been reassigned
  // meanwhile.
  if (SharedEvent<float>* e = subscribed_.Get()) e->Unsubscribe(id_);
  subscribed_ = nullptr;
}
void FloatListenerAnimator::Describe(KindBuilder<FloatListenerAnimator>& k) {
  k.Base<AnimatorExtension>();
  k.Field("reference", &FloatListenerAnimator::reference);
}

}  // namespace yg
