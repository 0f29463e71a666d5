/*
 * Writes a fixed integer into a named animator parameter on state entry; it replaces the old
 * number, not adds to it.
 */
#include "presentation/on_enter_set_int.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetInt::OnStateEnter(Animator& animator) {
  animator.SetInteger(parameterName, value);
}

void OnEnterSetInt::Describe(KindBuilder<OnEnterSetInt>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameterName", &OnEnterSetInt::parameterName);
  k.Field("value", &OnEnterSetInt::value);
}

}  // namespace yg
