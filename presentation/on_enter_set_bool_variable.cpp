/*
 * Copies a bool into a shared value on state entry, reading the source at that moment; with no
 * target set, nothing is written.
 */
#include "presentation/on_enter_set_bool_variable.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnEnterSetBoolVariable::OnStateEnter(Animator& /*animator*/) {
  if (SharedValue<bool>* v = boolVariable.Get()) v->SetValue(value.Value());
}

void OnEnterSetBoolVariable::Describe(KindBuilder<OnEnterSetBoolVariable>& k) {
  k.Base<StateBehaviour>();
  k.Field("boolVariable", &OnEnterSetBoolVariable::boolVariable);
  k.Field("value", &OnEnterSetBoolVariable::value);
}

}  // namespace yg
