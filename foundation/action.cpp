/*
 * Act raises the authored signal, and the first run goes through the same virtual call, so an
 * override applies there too.
 */
#include "foundation/action.h"

#include "platform/reflect.h"

namespace yg {

void Action::Act() { OnAct.Invoke(); }

void Action::OnFirstRun() {
  if (actOnStart) Act();
}

void Action::Describe(KindBuilder<Action>& k) {
  k.Base<BaseAction>();
  k.Field("actOnStart", &Action::actOnStart);
  k.Field("OnAct", &Action::OnAct);
}

}  // namespace yg
