/*
 * Ends an object's life on state exit through a Destroy component found from the animator's object
 * upwards; without one, nothing happens.
 */
#include "presentation/on_exit_destroy.h"

#include "platform/animation/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "presentation/destroy.h"

namespace yg {

void OnExitDestroy::OnStateExit(Animator& animator) {
  if (Destroy* d = animator.Owner().GetComponentInParent<Destroy>()) d->DestroyObject();
}

void OnExitDestroy::Describe(KindBuilder<OnExitDestroy>& k) {
  k.Base<StateBehaviour>();
}

}  // namespace yg
