/*
 * Writes a negated bool into a shared value, taken either from the value itself or from the
 * caller.
 */
#include "foundation/toggle_bool_action.h"

#include "platform/reflect.h"

namespace yg {

void ToggleBoolAction::Do() {
  if (SharedValue<bool>* target = boolVariable.Get()) target->SetValue(!target->Value());
}

void ToggleBoolAction::Inverse(bool v) {
  // The current value plays no part: Inverse(true) stores false however often it is called.
  if (SharedValue<bool>* target = boolVariable.Get()) target->SetValue(!v);
}

void ToggleBoolAction::Describe(KindBuilder<ToggleBoolAction>& k) {
  k.Base<SharedAction>();
  k.Field("boolVariable", &ToggleBoolAction::boolVariable);
  k.Op("Inverse", &ToggleBoolAction::Inverse);
}

}  // namespace yg
