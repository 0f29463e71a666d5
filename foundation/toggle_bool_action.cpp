#include "foundation/toggle_bool_action.h"

namespace yg {

void ToggleBoolAction::Do() {
  if (SharedValue<bool>* target = boolVariable.Get()) target->SetValue(!target->Value());
}

void ToggleBoolAction::Inverse(bool v) {
  if (SharedValue<bool>* target = boolVariable.Get()) target->SetValue(!v);
}

}  // namespace yg
