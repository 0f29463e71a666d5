/*
 * Raises OnBlock on request, provided the shared flag holds true.
 */
#include "combat/block_feedback.h"

#include "platform/reflect.h"

namespace yg {

void BlockFeedback::TryLaunchFeedback() {
  // The flag is read but not cleared, so a repeated call raises OnBlock again while it stays true.
  if (SharedValue<bool>* blocked = hasBeenBlocked.Get(); blocked && blocked->Value()) OnBlock.Invoke();
}

void BlockFeedback::Describe(KindBuilder<BlockFeedback>& k) {
  k.Field("hasBeenBlocked", &BlockFeedback::hasBeenBlocked);
  k.Field("OnBlock", &BlockFeedback::OnBlock);
  k.Op("TryLaunchFeedback", &BlockFeedback::TryLaunchFeedback);
}

}  // namespace yg
