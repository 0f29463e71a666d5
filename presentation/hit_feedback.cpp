/*
 * Hurt and Blocked both record through Add, which keeps hits_ in order of arrival until ClearHits
 * resets the count.
 */
#include "presentation/hit_feedback.h"

#include <algorithm>

#include "platform/reflect.h"

namespace yg {

void HitFeedback::Add(const Hit& hit) {
  if (count_ == kMaxHits) {
    // The other five move down a slot, so the new hit goes in at index 5.
    std::move(hits_.begin() + 1, hits_.end(), hits_.begin());
    --count_;
  }
  hits_[count_++] = hit;
}

void HitFeedback::Hurt(int amount) {
  if (amount <= 0) return;
  const bool big = amount >= bigHit;
  // Recorded before the raise, so listeners of bigHitEvent can already read it.
  Add({taken ? Kind::Taken : Kind::Dealt, amount, big});
  if (big)
    if (SharedEvent<void>* e = bigHitEvent.Get()) e->Raise();
}

void HitFeedback::Blocked() { Add({Kind::Blocked, 0, false}); }

void HitFeedback::Describe(KindBuilder<HitFeedback>& k) {
  k.Field("taken", &HitFeedback::taken);
  k.Field("bigHit", &HitFeedback::bigHit);
  k.Field("bigHitEvent", &HitFeedback::bigHitEvent);
  k.Op("Hurt", &HitFeedback::Hurt);
  k.Op("Blocked", &HitFeedback::Blocked);
}

}  // namespace yg
