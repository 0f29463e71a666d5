/*
 * Sets one named trigger on the animator whose state is being entered, once for each entry.
 */
#include "presentation/on_enter_set_trigger.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetTrigger::OnStateEnter(Animator& animator) {
  animator.SetTrigger(parameterName);
}

void OnEnterSetTrigger::Describe(KindBuilder<OnEnterSetTrigger>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameterName", &OnEnterSetTrigger::parameterName);
}

}  // namespace yg
