#include "presentation/hit_feedback.h"

#include <algorithm>

#include "platform/reflect.h"

namespace yg {

void HitFeedback::Add(const Cue& cue) {
  if (count_ == kMaxCues) {
    std::move(cues_.begin() + 1, cues_.end(), cues_.begin());
    --count_;
  }
  cues_[count_++] = cue;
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
