/*
 * Writes a fixed bool into a named animator parameter once per state exit; the value is false
 * unless configured otherwise.
 */
#include "presentation/on_exit_set_bool.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnExitSetBool::OnStateExit(Animator& animator) {
  animator.SetBool(parameter, value);
}

void OnExitSetBool::Describe(KindBuilder<OnExitSetBool>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameter", &OnExitSetBool::parameter);
  k.Field("value", &OnExitSetBool::value);
}

}  // namespace yg
