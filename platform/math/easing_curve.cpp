#include "platform/math/easing_curve.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace yg {
namespace {

bool EarlierTime(const CurveKey& a, const CurveKey& b) { return a.time < b.time; }

}  // namespace

EasingCurve::EasingCurve(std::vector<CurveKey> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), EarlierTime);
  keys_.erase(
      std::unique(keys_.begin(), keys_.end(), [](const CurveKey& a, const CurveKey& b) { return a.time == b.time; }),
      keys_.end());
}

EasingCurve EasingCurve::Linear(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return EasingCurve({{t0, v0, 0.0f, 0.0f}});
  const float slope = (v1 - v0) / (t1 - t0);
  return EasingCurve({{t0, v0, slope, slope}, {t1, v1, slope, slope}});
}

EasingCurve EasingCurve::EaseInOut(float t0, float v0, float t1, float v1) {
  if (t0 == t1) return EasingCurve({{t0, v0, 0.0f, 0.0f}});
  return EasingCurve({{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}});
}

int EasingCurve::AddKey(CurveKey key) {
  const auto at = std::lower_bound(keys_.begin(), keys_.end(), key, EarlierTime);
  if (at != keys_.end() && at->time == key.time) return -1;
  const auto inserted = keys_.insert(at, key);
  return static_cast<int>(inserted - keys_.begin());
}

float EasingCurve::Evaluate(float t) const {
  if (keys_.empty()) return 0.0f;
  // Written as !(t > ...) so a NaN time also lands here rather than past the keys.
  if (!(t > keys_.front().time)) return keys_.front().value;
  if (t >= keys_.back().time) return keys_.back().value;

  // First key strictly after t; it exists and is not the first key given the checks above.
  const auto right =
      std::upper_bound(keys_.begin(), keys_.end(), t, [](float time, const CurveKey& k) { return time < k.time; });
  const CurveKey& k0 = *(right - 1);
  const CurveKey& k1 = *right;
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

  const float span = k1.time - k0.time;
  const float s = (t - k0.time) / span;
  const float s2 = s * s;
  const float s3 = s2 * s;
  // Hermite basis; tangents are per unit time, so scale them to the segment's length.
  const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
  const float h10 = s3 - 2.0f * s2 + s;
  const float h01 = -2.0f * s3 + 3.0f * s2;
  const float h11 = s3 - s2;
  return h00 * k0.value + h10 * k0.outTangent * span + h01 * k1.value + h11 * k1.inTangent * span;
}

}  // namespace yg
