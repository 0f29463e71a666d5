/*
 * Polls a shared bool on each state update and passes only changes on to an animator parameter.
 */
#include "presentation/on_update_set_bool.h"

#include "platform/animation/animator.h"
#include "platform/reflect.h"

namespace yg {

void OnUpdateSetBool::OnStateUpdate(Animator& animator) {
  // An unset reference counts as false. As lastValue starts false, a first true is written but a
  // first false is not.
  const bool now = value.Get() ? value.Get()->Value() : false;
  if (now != lastValue) animator.SetBool(paramater, now);
  lastValue = now;
}

void OnUpdateSetBool::Describe(KindBuilder<OnUpdateSetBool>& k) {
  k.Base<StateBehaviour>();
  k.Field("paramater", &OnUpdateSetBool::paramater);
  k.Field("value", &OnUpdateSetBool::value);
  k.Field("lastValue", &OnUpdateSetBool::lastValue);
}

}  // namespace yg
