#include "presentation/hit_feedback.h"

#include <algorithm>

#include "platform/reflect.h"

namespace yg {

void HitFeedback::Add(const Hit& hit) {
  if (count_ == kMaxHits) {
    std::move(hits_.begin() + 1, hits_.end(), hits_.begin());
    --count_;
  }
  hits_[count_++] = hit;
}

void HitFeedback::Hurt(int amount) {
  if (amount <= 0) return;
  Add({taken ? Kind::Taken : Kind::Dealt, amount, amount >= bigHit});
}

void HitFeedback::Blocked() { Add({Kind::Blocked, 0, false}); }

void HitFeedback::Describe(KindBuilder<HitFeedback>& k) {
  k.Field("taken", &HitFeedback::taken);
  k.Field("bigHit", &HitFeedback::bigHit);
  k.Op("Hurt", &HitFeedback::Hurt);
  k.Op("Blocked", &HitFeedback::Blocked);
}

}  // namespace yg
