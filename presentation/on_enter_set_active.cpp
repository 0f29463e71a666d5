/*
 * Switches the object that owns the animator on or off at state entry; the default setting
 * switches it off.
 */
#include "presentation/on_enter_set_active.h"

#include "platform/animation/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetActive::OnStateEnter(Animator& animator) {
  animator.Owner().SetActive(setActive);
}

void OnEnterSetActive::Describe(KindBuilder<OnEnterSetActive>& k) {
  k.Base<StateBehaviour>();
  k.Field("setActive", &OnEnterSetActive::setActive);
}

}  // namespace yg
