/*
 * Turns linear progress into eased progress with one formula per kind. Evaluate clamps its input
 * first, so the formulas and the piecewise OutBounceOf can rely on t being within 0..1. Results
 * may leave that range for the Back kinds.
 */
#include "platform/tween/ease.h"

#include <algorithm>
#include <cmath>

#include "platform/math/det_math.h"
#include "platform/math/mathf.h"

namespace yg {

namespace {
// Sets how far the Back kinds overshoot: InBack dips to about -0.1 near t = 0.42.
constexpr float kBack = 1.70158f;

// Four parabolas that meet at height 1: at t = 1/d the first gives 7.5625 / 7.5625 = 1, and the
// second then falls to 0.75 at 1.5/d.
float OutBounceOf(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float Evaluate(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - det::Cos(t * kPi / 2);
    case Ease::OutSine: return det::Sin(t * kPi / 2);
    case Ease::InOutSine: return -(det::Cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - det::Pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - det::Pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - det::Pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: return 1 + (kBack + 1) * det::Pow(t - 1, 3.0f) + kBack * det::Pow(t - 1, 2.0f);
    case Ease::InOutBack: {
      const float c = kBack * 1.525f;
      return t < 0.5f ? (det::Pow(2 * t, 2.0f) * ((c + 1) * 2 * t - c)) / 2
                      : (det::Pow(2 * t - 2, 2.0f) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::OutBounce: return OutBounceOf(t);
    case Ease::Flash: return t > 0 ? 1.0f : 0.0f;
  }
  // Reached only by a value that matches no enumerator, which then eases linearly.
  return t;
}

}  // namespace yg
