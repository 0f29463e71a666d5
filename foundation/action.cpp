#include "foundation/action.h"

namespace yg {

void Action::Act() { OnAct.Invoke(); }

void Action::OnFirstRun() {
  if (actOnStart) Act();
}

}  // namespace yg
