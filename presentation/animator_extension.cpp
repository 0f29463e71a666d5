/*
 * Forwards each call to the animator, looking the reference up at call time, so an unset animator
 * makes the call do nothing. The same hash serves as a parameter for the setters and as a state
 * for Play.
 */
#include "presentation/animator_extension.h"

#include "platform/reflect.h"

namespace yg {

void AnimatorExtension::SetTrigger() {
  if (Animator* a = animator.Get()) a->SetTrigger(paramaterName.Hash());
}
void AnimatorExtension::SetBool(bool value) {
  if (Animator* a = animator.Get()) a->SetBool(paramaterName.Hash(), value);
}
void AnimatorExtension::SetInteger(int value) {
  if (Animator* a = animator.Get()) a->SetInteger(paramaterName.Hash(), value);
}
void AnimatorExtension::SetFloat(float value) {
  if (Animator* a = animator.Get()) a->SetFloat(paramaterName.Hash(), value);
}
void AnimatorExtension::Play() {
  if (Animator* a = animator.Get()) a->Play(paramaterName.Hash());
}

// Derived listeners take in these fields and operations by naming this class as their base in
// their own Describe.
void AnimatorExtension::Describe(KindBuilder<AnimatorExtension>& k) {
  k.Field("animator", &AnimatorExtension::animator);
  k.Field("paramaterName", &AnimatorExtension::paramaterName);
  k.Op("SetTrigger", &AnimatorExtension::SetTrigger);
  k.Op("SetBool", &AnimatorExtension::SetBool);
  k.Op("SetInteger", &AnimatorExtension::SetInteger);
  k.Op("SetFloat", &AnimatorExtension::SetFloat);
  k.Op("Play", &AnimatorExtension::Play);
}

}  // namespace yg
