/*
 * Chooses the time scale from a base value and a set of held layers: the held layer with the
 * highest index wins, and the base applies when none is held. Timed and gradual changes act on the
 * base, so they keep running underneath a held layer.
 */
#include "platform/feedback/time_scale_service.h"

#include <algorithm>

#include "platform/engine/time.h"

namespace yg {

const TimeScaleService::Layer* TimeScaleService::Top() const {
  for (size_t i = layers_.size(); i-- > 0;)
    if (layers_[i].held) return &layers_[i];
  return nullptr;
}

// With no layer held, the live scale is the base, which picks up values written to it directly.
float TimeScaleService::Base() const { return Top() ? base_ : time_.timeScale; }

void TimeScaleService::SetBase(float scale) {
  base_ = scale;
  Apply();
}

void TimeScaleService::Apply() {
  const Layer* top = Top();
  time_.timeScale = top ? top->scale : base_;
}

void TimeScaleService::SetTimeScale(float scale, float duration, bool lerp, float lerpSpeed) {
  scale = std::max(0.0f, scale);
  base_ = Base();
  // A timed change that replaces a running one keeps the first one's return value: from 1 to 0.2
  // and then to 0.5 still ends at 1. This must be tested before `timed_` is overwritten.
  if (!timed_) restore_ = base_;
  target_ = scale;
  timed_ = duration > 0;
  remaining_ = duration;
  lerp_ = lerp && lerpSpeed > 0;
  lerpSpeed_ = lerpSpeed;
  if (!lerp_) base_ = scale;
  Apply();
}

void TimeScaleService::Reset() {
  timed_ = false;
  lerp_ = false;
  target_ = 1;
  // Layers from Pause upwards stay held, so a pause outlasts the reset.
  for (size_t i = 0; i < Index(TimeScaleLayer::Pause); ++i) layers_[i].held = false;
  SetBase(1);
}

void TimeScaleService::Hold(TimeScaleLayer layer, float scale) {
  if (!Top()) base_ = time_.timeScale;
  layers_[Index(layer)] = {true, std::max(0.0f, scale)};
  Apply();
}

void TimeScaleService::Release(TimeScaleLayer layer) {
  Layer& l = layers_[Index(layer)];
  if (!l.held) return;
  l.held = false;
  Apply();
}

void TimeScaleService::Step(float unscaledDelta) {
  if (!lerp_ && !timed_) return;
  float now = Base();
  if (lerp_) {
    const float step = lerpSpeed_ * unscaledDelta;
    // The clamp prevents overshooting and makes the equality test below reliable.
    now = now < target_ ? std::min(target_, now + step) : std::max(target_, now - step);
    if (now == target_) lerp_ = false;
  }
  if (timed_) {
    remaining_ -= unscaledDelta;
    if (remaining_ <= 0) {
      timed_ = false;
      lerp_ = false;
      target_ = restore_;
      now = restore_;
    }
  }
  SetBase(now);
}

}  // namespace yg
