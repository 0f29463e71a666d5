#include "foundation/math_utility.h"

#include <algorithm>
#include <limits>

#include "platform/math/mathf.h"

namespace yg {

float MathUtility::Snap(float value, float round) {
  // Dividing by 0 would turn every value into NaN; there is no grid to snap to.
  if (round == 0.0f) return value;
  return RoundHalfToEven(value / round) * round;
}

int MathUtility::SaturatingAdd(int a, int64_t b) {
  // b beyond +-2^62 would overflow the sum itself; such a b saturates anyway.
  const int64_t limit = int64_t{1} << 62;
  const int64_t sum = static_cast<int64_t>(a) + std::clamp(b, -limit, limit);
  return static_cast<int>(
      std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int MathUtility::Sign(float x) { return x > 0.0f ? 1 : (x < 0.0f ? -1 : 0); }

bool MathUtility::Approximately(float value, float compare) { return yg::Approximately(value, compare); }

bool MathUtility::InRange01(float value) { return value >= 0.0f && value < 1.0f; }

bool MathUtility::InRange(float value, float closedLeft, float openRight) {
  return value >= closedLeft && value < openRight;
}

float MathUtility::NotInRange(float num, float min, float max) {
  const float lo = min < max ? min : max;
  const float hi = min < max ? max : min;
  if (num < lo || num > hi) return num;
  const float half = (hi - lo) * 0.5f;
  if (num > lo) return num + half < hi ? lo : hi;
  return lo;
}

int MathUtility::NotInRange(int num, int min, int max) {
  // The same decision as the float form, with the half-way test in float; the result is one of
  // num, min and max returned exactly (a float round trip would change ints beyond 2^24 and
  // overflow near the int limits).
  const int lo = min < max ? min : max;
  const int hi = min < max ? max : min;
  if (num < lo || num > hi) return num;
  const float half = (static_cast<float>(hi) - static_cast<float>(lo)) * 0.5f;
  if (num > lo) return static_cast<float>(num) + half < static_cast<float>(hi) ? lo : hi;
  return lo;
}

float MathUtility::ClosestPoint(float num, float pointA, float pointB) {
  const float lo = pointA < pointB ? pointA : pointB;
  const float hi = pointA < pointB ? pointB : pointA;
  const float n = NotInRange(num, lo, hi);
  return n + (hi - lo) * 0.5f >= hi ? hi : lo;
}

bool MathUtility::ClosestPointIsA(float num, float pointA, float pointB) {
  return Approximately(ClosestPoint(num, pointA, pointB), pointA);
}

}  // namespace yg
