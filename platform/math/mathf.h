#pragma once
// Scalar maths helpers: clamping, interpolation, angle arithmetic, rounding and
// spring smoothing, all in single precision. Angles are in degrees.

#include <limits>

namespace yg {

struct Vector3;

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDeg2Rad = kPi / 180.0f;  // degrees -> radians factor
inline constexpr float kRad2Deg = 180.0f / kPi;  // radians -> degrees factor
// Smallest positive float (a subnormal); the floor of Approximately's tolerance.
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
// Vectors (and quaternions) shorter than this normalize to zero (identity).
inline constexpr float kNormalizeEpsilon = 1e-5f;

// value limited to [min, max].
constexpr float Clamp(float value, float min, float max) { return value < min ? min : (value > max ? max : value); }
// value limited to [min, max].
constexpr int Clamp(int value, int min, int max) { return value < min ? min : (value > max ? max : value); }
// value limited to [0, 1].
constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

// a + (b - a) * t without limiting t.
constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// a + (b - a) * t with t limited to [0, 1].
constexpr float Lerp(float a, float b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
// Where value lies between a and b as a fraction in [0, 1]; 0 when a == b.
constexpr float InverseLerp(float a, float b, float value) { return a != b ? Clamp01((value - a) / (b - a)) : 0.0f; }
// Hermite ease between from and to: flat at both ends, t limited to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
  t = Clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}

// 1 for zero and positive values, -1 for negative ones.
constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }

// current moved toward target by at most maxDelta, never past it.
constexpr float MoveTowards(float current, float target, float maxDelta) {
  const float diff = target - current;
  if ((diff < 0.0f ? -diff : diff) <= maxDelta) return target;
  return current + Sign(diff) * maxDelta;
}

// t wrapped into [0, length) (length > 0); works for negative t.
float Repeat(float t, float length);
// t bounced back and forth over [0, length].
float PingPong(float t, float length);
// Shortest signed turn from current to target in degrees, in (-180, 180].
float DeltaAngle(float current, float target);
// Lerp between angles in degrees along the shortest turn; t limited to [0, 1].
float LerpAngle(float a, float b, float t);
// MoveTowards for angles: turns by at most maxDelta degrees along the shortest way.
float MoveTowardsAngle(float current, float target, float maxDelta);

// Critically damped spring smoothing of current toward target. currentVelocity is the
// caller's state between calls; smoothTime is roughly the time to reach the target
// (limited to at least 0.0001); the speed is capped at maxSpeed (kInfinity for none).
// Never steps past the target; when it would, it lands on it with zero velocity.
float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime);
// SmoothDamp on a 3D point; the speed cap applies to the vector's length.
Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime);

// Nearest integer as a float; exact halves go to the even neighbour (2.5 -> 2, 3.5 -> 4).
float RoundHalfToEven(float value);
// RoundHalfToEven as int; saturates at the int limits, NaN gives 0.
int RoundToInt(float value);
// Largest int not above value; saturates at the int limits, NaN gives 0.
int FloorToInt(float value);
// Smallest int not below value; saturates at the int limits, NaN gives 0.
int CeilToInt(float value);

// True when a and b differ by less than a millionth of the larger magnitude
// (or by less than 8 * kEpsilon near zero).
constexpr bool Approximately(float a, float b) {
  const float diff = b - a < 0.0f ? a - b : b - a;
  const float absA = a < 0.0f ? -a : a;
  const float absB = b < 0.0f ? -b : b;
  const float relative = 1e-6f * (absA > absB ? absA : absB);
  const float floor = kEpsilon * 8.0f;
  return diff < (relative > floor ? relative : floor);
}

}  // namespace yg
