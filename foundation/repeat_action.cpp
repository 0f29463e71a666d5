#include "foundation/repeat_action.h"

#include "platform/random/random.h"

namespace yg {

void RepeatAction::Act() {
  Restart();
  if (GlobalRandom().Value() < chance) DelayAction::Act();
}

}  // namespace yg
