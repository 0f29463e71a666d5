#pragma once
// MathUtility: small numeric operations on floats and ints.

#include <cstdint>
#include <utility>

namespace yg {

class MathUtility {
 public:
  // Exchanges the contents of a and b.
  template <typename T>
  static void Swap(T& a, T& b) {
    using std::swap;
    swap(a, b);
  }

  // value snapped to the nearest multiple of `round`; exact halves go to the even multiple
  // (Snap(2.5, 1) == 2, Snap(3.5, 1) == 4). A `round` of 0 leaves value unchanged.
  static float Snap(float value, float round);
  // 1 when x > 0, -1 when x < 0, 0 otherwise (0 and NaN).
  static int Sign(float x);
  // True when value and compare differ by less than a millionth of the larger magnitude
  // (or by less than 8 times the smallest positive float near zero).
  static bool Approximately(float value, float compare);
  // 0 <= value < 1.
  static bool InRange01(float value);
  // closedLeft <= value < openRight.
  static bool InRange(float value, float closedLeft, float openRight);
  // num pushed out of the range between min and max (bounds in either order) to its nearer
  // end, the exact middle and the upper end going to the upper end; outside the range num is
  // returned unchanged.
  static float NotInRange(float num, float min, float max);
  // NotInRange for ints: the same choice, made in float, of num, the lower or the upper end.
  static int NotInRange(int num, int min, int max);
  // The one of pointA and pointB nearer to num; at the exact middle, the larger one.
  static float ClosestPoint(float num, float pointA, float pointB);
  // True when ClosestPoint(num, pointA, pointB) is approximately pointA.
  static bool ClosestPointIsA(float num, float pointA, float pointB);
  // a + b held within the int range: amounts near the int limits stop there instead of wrapping.
  static int SaturatingAdd(int a, int64_t b);
};

}  // namespace yg
