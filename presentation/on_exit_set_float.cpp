/*
 * Writes a fixed float into a named animator parameter once per state exit, replacing whatever the
 * parameter held before.
 */
#include "presentation/on_exit_set_float.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnExitSetFloat::OnStateExit(Animator& animator) {
  animator.SetFloat(parameter, value);
}

void OnExitSetFloat::Describe(KindBuilder<OnExitSetFloat>& k) {
  k.Base<StateBehaviour>();
  k.Field("parameter", &OnExitSetFloat::parameter);
  k.Field("value", &OnExitSetFloat::value);
}

}  // namespace yg
