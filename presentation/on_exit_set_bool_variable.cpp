/*
 * Copies a bool into a shared value on state exit, reading the source at that moment; with no
 * target set, nothing is written.
 */
#include "presentation/on_exit_set_bool_variable.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnExitSetBoolVariable::OnStateExit(Animator& /*animator*/) {
  if (SharedValue<bool>* v = boolVariable.Get()) v->SetValue(value.Value());
}

void OnExitSetBoolVariable::Describe(KindBuilder<OnExitSetBoolVariable>& k) {
  k.Base<StateBehaviour>();
  k.Field("boolVariable", &OnExitSetBoolVariable::boolVariable);
  k.Field("value", &OnExitSetBoolVariable::value);
}

}  // namespace yg
