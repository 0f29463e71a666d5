/*
 * Writes a fixed bool into a named animator parameter once per state entry; the value is false
 * unless configured otherwise.
 */
#include "presentation/on_enter_set_bool.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetBool::OnStateEnter(Animator& animator) {
  animator.SetBool(parameterName, value);
}

void OnEnterSetBool::Describe(KindBuilder<OnEnterSetBool>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameterName", &OnEnterSetBool::parameterName);
  k.Field("value", &OnEnterSetBool::value);
}

}  // namespace yg
