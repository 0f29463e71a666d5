#pragma once
// Rotation quaternion. Angles are in degrees. With the engine's left-handed y-up axes a
// positive angle about an axis turns clockwise when looking along that axis, so a positive
// yaw turns forward (+z) toward right (+x) and a positive pitch tips forward downward.
// Euler angles apply roll (z) first, then pitch (x), then yaw (y).

#include "platform/math/vector.h"

namespace yg {

struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  // The identity rotation.
  constexpr Quaternion() = default;
  // Raw components; use Euler, AngleAxis or LookRotation to build rotations from angles.
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  // The rotation that changes nothing.
  static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

  // Rotation by z degrees about z, then x about x, then y about y.
  static Quaternion Euler(float x, float y, float z);
  // Euler(degrees.x, degrees.y, degrees.z).
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in [0, 360), with pitch taken in [-90, 90] (stored mod 360);
  // Euler(q.EulerAngles()) is the same rotation as q.
  Vector3 EulerAngles() const;
  // Rotation of `degrees` about axis (normalized here); zero axis gives the identity.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // Rotation whose forward is `forward` and whose up is as close to `up` as possible. Zero
  // forward gives the identity; up parallel to forward falls back to the shortest turn from +z.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up);
  // Shortest rotation turning direction `from` onto direction `to`; identity if either is zero.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);

  // Same rotation with length 1; near-zero quaternions give the identity.
  Quaternion Normalized() const;
  // Reverse rotation (conjugate over squared length); zero gives the identity.
  static constexpr Quaternion Inverse(Quaternion q) {
    const float sqrLen = Dot(q, q);
    if (sqrLen == 0.0f) return Identity();
    return {-q.x / sqrLen, -q.y / sqrLen, -q.z / sqrLen, q.w / sqrLen};
  }
  // Four-component dot product; near +-1 for nearly equal rotations.
  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees [0, 180] of the turn from a to b (q and -q count as equal).
  static float Angle(Quaternion a, Quaternion b);
  // Constant-speed blend along the shortest arc; t limited to [0, 1].
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
  // Slerp with t not limited (extrapolates along the arc).
  static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
  // Normalized linear blend along the shortest arc; cheaper than Slerp. t limited to [0, 1].
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Lerp with t not limited.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
  // from turned toward to by at most maxDegreesDelta (negative turns away), never past to.
  static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);

  // Exact component comparison (use Angle for tolerance checks).
  constexpr bool operator==(const Quaternion&) const = default;

  // Composition: (a * b) rotates by b first, then by a.
  friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
            a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
  }
  // v rotated by the unit quaternion q.
  friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
    const Vector3 u{q.x, q.y, q.z};
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * q.w + Vector3::Cross(u, t);
  }
};

}  // namespace yg
