/*
 * Reads an animator's integer parameter and writes it back increased on each state entry, so
 * entries add up: 2 with value 3 becomes 5.
 */
#include "presentation/on_enter_add_int.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterAddInt::OnStateEnter(Animator& animator) {
  animator.SetInteger(parameterName, animator.GetInteger(parameterName) + value);
}

void OnEnterAddInt::Describe(KindBuilder<OnEnterAddInt>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameterName", &OnEnterAddInt::parameterName);
  k.Field("value", &OnEnterAddInt::value);
}

}  // namespace yg
