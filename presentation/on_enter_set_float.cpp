/*
 * Writes a fixed float into a named animator parameter once per state entry, replacing whatever
 * the parameter held before.
 */
#include "presentation/on_enter_set_float.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetFloat::OnStateEnter(Animator& animator) {
  animator.SetFloat(parameterName, value);
}

void OnEnterSetFloat::Describe(KindBuilder<OnEnterSetFloat>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameterName", &OnEnterSetFloat::parameterName);
  k.Field("value", &OnEnterSetFloat::value);
}

}  // namespace yg
