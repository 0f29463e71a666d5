/*
 * Clears one named animator trigger on state entry, so a trigger still pending from earlier does
 * not carry on.
 */
#include "presentation/on_enter_reset_trigger.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterResetTrigger::OnStateEnter(Animator& animator) {
  animator.ResetTrigger(parameter);
}

void OnEnterResetTrigger::Describe(KindBuilder<OnEnterResetTrigger>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameter", &OnEnterResetTrigger::parameter);
}

}  // namespace yg
