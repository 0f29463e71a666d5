#include "platform/math/mathf.h"

#include <climits>
#include <cmath>

#include "platform/math/vector.h"

namespace yg {
namespace {

// Float already holding an integer value, converted without undefined overflow.
int SaturatingInt(float integral) {
  if (std::isnan(integral)) return 0;
  if (integral >= 2147483648.0f) return INT_MAX;
  if (integral < -2147483648.0f) return INT_MIN;
  return static_cast<int>(integral);
}

// Response of the critically damped spring over one step: 1 / e^x through a cubic fit,
// accurate for the step sizes games use and stable for large ones.
float SpringDecay(float omega, float deltaTime) {
  const float x = omega * deltaTime;
  return 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
}

}  // namespace

float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }

float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

float DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }

float MoveTowardsAngle(float current, float target, float maxDelta) {
  const float delta = DeltaAngle(current, target);
  if (-maxDelta < delta && delta < maxDelta) return target;
  return MoveTowards(current, current + delta, maxDelta);
}

float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                 float deltaTime) {
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float decay = SpringDecay(omega, deltaTime);
  const float originalTarget = target;
  // Chase a target at most maxSpeed * smoothTime away; that caps the speed.
  const float maxChange = maxSpeed * smoothTime;
  const float change = Clamp(current - target, -maxChange, maxChange);
  target = current - change;
  const float temp = (currentVelocity + omega * change) * deltaTime;
  currentVelocity = (currentVelocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // Landed on or beyond the real target: stop there.
  if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
    output = originalTarget;
    currentVelocity = 0.0f;
  }
  return output;
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
  smoothTime = smoothTime > 0.0001f ? smoothTime : 0.0001f;
  const float omega = 2.0f / smoothTime;
  const float decay = SpringDecay(omega, deltaTime);
  const Vector3 originalTarget = target;
  const Vector3 change = Vector3::ClampMagnitude(current - target, maxSpeed * smoothTime);
  target = current - change;
  const Vector3 temp = (currentVelocity + change * omega) * deltaTime;
  currentVelocity = (currentVelocity - temp * omega) * decay;
  Vector3 output = target + (change + temp) * decay;
  // Past the real target along the approach direction: stop there.
  if (Vector3::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
    output = originalTarget;
    currentVelocity = Vector3::zero;
  }
  return output;
}

float RoundHalfToEven(float value) {
  // Done by hand rather than with the current FPU rounding mode, so it never depends on it.
  const float below = std::floor(value);
  const float fraction = value - below;
  if (fraction < 0.5f) return below;
  if (fraction > 0.5f) return below + 1.0f;
  return std::fmod(below, 2.0f) == 0.0f ? below : below + 1.0f;
}

int RoundToInt(float value) { return SaturatingInt(RoundHalfToEven(value)); }
int FloorToInt(float value) { return SaturatingInt(std::floor(value)); }
int CeilToInt(float value) { return SaturatingInt(std::ceil(value)); }

}  // namespace yg
