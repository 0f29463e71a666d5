/*
 * Repeats a delayed action by chance.
 */
#include "foundation/repeat_action.h"

#include "platform/random/random.h"
#include "platform/reflect.h"

namespace yg {

void RepeatAction::Act() {
  // Re-arming before the draw keeps the cycle going when the draw fails.
  Restart();
  if (GlobalRandom().Value() < chance) DelayAction::Act();
}

void RepeatAction::Describe(KindBuilder<RepeatAction>& k) {
  k.Base<DelayAction>();
  k.Field("chance", &RepeatAction::chance);
}

}  // namespace yg
