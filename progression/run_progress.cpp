/*
 * Adds a finished run to the lasting values, skipping any part whose references are unset.
 */
#include "progression/run_progress.h"

#include "foundation/math_utility.h"
#include "platform/reflect.h"
#include "runmap/node.h"
#include "runmap/node_object.h"

namespace yg {

void RunProgress::Record() {
  // The flag is set before any value changes, so a listener that calls Record again adds nothing.
  if (*recorded_) return;
  *recorded_ = true;
  // Saturating, so a count at the int maximum stays there instead of overflowing.
  if (SharedValue<int>* runs = runsPlayed.Get()) runs->SetValue(MathUtility::SaturatingAdd(runs->Value(), 1));
  const NodeObject* standing = playerNode.Get();
  if (SharedValue<int>* best = bestLayer.Get(); best && standing && standing->node)
    if (standing->node->point.y > best->Value()) best->SetValue(standing->node->point.y);
  const SharedValue<int>* gold = runGold.Get();
  // Gold of 0 or less leaves the bank alone; 120 banked plus 35 gives 155.
  if (SharedValue<int>* bank = goldBanked.Get(); bank && gold && gold->Value() > 0)
    bank->SetValue(MathUtility::SaturatingAdd(bank->Value(), gold->Value()));
}

void RunProgress::Describe(KindBuilder<RunProgress>& k) {
  k.Field("runGold", &RunProgress::runGold);
  k.Field("playerNode", &RunProgress::playerNode);
  k.Field("runsPlayed", &RunProgress::runsPlayed);
  k.Field("bestLayer", &RunProgress::bestLayer);
  k.Field("goldBanked", &RunProgress::goldBanked);
  k.Op("Record", &RunProgress::Record);
}

}  // namespace yg
