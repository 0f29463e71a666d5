/*
 * Copies a shared float into an animator parameter on each state update, without checking for
 * change; an unset reference writes 0.
 */
#include "presentation/on_update_set_float.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnUpdateSetFloat::OnStateUpdate(Animator& animator) {
  animator.SetFloat(paramater, value.Get() ? value.Get()->Value() : 0.0f);
}

void OnUpdateSetFloat::Describe(KindBuilder<OnUpdateSetFloat>& k) {
  k.Base<StateBehaviour>();
  k.Field("paramater", &OnUpdateSetFloat::paramater);
  k.Field("value", &OnUpdateSetFloat::value);
}

}  // namespace yg
