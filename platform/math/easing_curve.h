#pragma once
// Authored 1D curve of keys joined by cubic Hermite segments, used for easing, falloff and
// tuning tables. Keys stay sorted by time; outside the keys the curve holds the end values.

#include <vector>

namespace yg {

// One curve key. Tangents are slopes (value per unit time) leaving the key to the right
// (outTangent) and arriving from the left (inTangent). An infinite tangent on either side of
// a segment makes it a step that holds the left key's value.
struct CurveKey {
  float time = 0.0f;
  float value = 0.0f;
  float inTangent = 0.0f;
  float outTangent = 0.0f;

  constexpr bool operator==(const CurveKey&) const = default;
};

class EasingCurve {
 public:
  // Curve with no keys; evaluates to 0 everywhere.
  EasingCurve() = default;
  // Curve of the given keys in any order; of keys sharing a time only the first is kept.
  explicit EasingCurve(std::vector<CurveKey> keys);

  // Straight line through (t0, v0) and (t1, v1); a single key when t0 == t1.
  static EasingCurve Linear(float t0, float v0, float t1, float v1);
  // Ease from (t0, v0) to (t1, v1), flat at both ends; a single key when t0 == t1.
  static EasingCurve EaseInOut(float t0, float v0, float t1, float v1);

  // Inserts key at its place by time and returns its index; -1 (nothing added) when a key
  // already sits at that time.
  int AddKey(CurveKey key);
  // The keys in time order.
  const std::vector<CurveKey>& Keys() const { return keys_; }

  // Curve value at time t: 0 when empty, the end values outside the keys, Hermite in between.
  // Does not allocate.
  float Evaluate(float t) const;

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace yg
