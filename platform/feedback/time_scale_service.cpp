/*
 * Drives the engine's time scale, jumping at once or easing in Step, which also puts the saved
 * scale back when a timed change runs out.
 */
#include "platform/feedback/time_scale_service.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace yg {

void TimeScaleService::SetTimeScale(float scale, float duration, bool lerp, float lerpSpeed) {
  scale = std::max(0.0f, scale);
  // A timed change replacing another keeps the first saved scale: 1, then 0.2, then 0.5 still
  // returns to 1.
  if (!timed_) restore_ = time_.timeScale;
  target_ = scale;
  timed_ = duration > 0;
  remaining_ = duration;
  lerp_ = lerp && lerpSpeed > 0;
  lerpSpeed_ = lerpSpeed;
  if (!lerp_) time_.timeScale = scale;
}

void TimeScaleService::Reset() {
  timed_ = false;
  lerp_ = false;
  target_ = 1;
  time_.timeScale = 1;
}

void TimeScaleService::Step(float unscaledDelta) {
  if (lerp_) {
    const float step = lerpSpeed_ * unscaledDelta;
    const float now = time_.timeScale;
    // The min and max land exactly on the target, so the equality test below can end the easing.
    time_.timeScale = now < target_ ? std::min(target_, now + step) : std::max(target_, now - step);
    if (time_.timeScale == target_) lerp_ = false;
  }
  if (timed_) {
    remaining_ -= unscaledDelta;
    if (remaining_ <= 0) {
      timed_ = false;
      lerp_ = false;
      target_ = restore_;
      time_.timeScale = restore_;
    }
  }
}

}  // namespace yg
