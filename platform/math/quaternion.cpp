#include "platform/math/quaternion.h"
#include "platform/math/det_math.h"

#include <cmath>

namespace yg {
namespace {

constexpr Quaternion Scaled(Quaternion q, float s) { return {q.x * s, q.y * s, q.z * s, q.w * s}; }
constexpr Quaternion Sum(Quaternion a, Quaternion b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }

// b or -b, whichever lies on the same hemisphere as a, so blends take the short way round.
Quaternion NearSide(Quaternion a, Quaternion b) { return Quaternion::Dot(a, b) < 0.0f ? Scaled(b, -1.0f) : b; }

// Wraps degrees into [0, 360).
double Wrap360(double degrees) {
  double r = std::fmod(degrees, 360.0);
  if (r < 0.0) r += 360.0;
  return r >= 360.0 ? 0.0 : r + 0.0;  // + 0.0 turns -0 into 0
}

// Quaternion of an orthonormal basis given as the images of the x, y and z axes.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  // Matrix entries m[row][column] with the basis vectors as columns.
  const float m00 = r.x, m01 = u.x, m02 = f.x;
  const float m10 = r.y, m11 = u.y, m12 = f.y;
  const float m20 = r.z, m21 = u.z, m22 = f.z;
  const float trace = m00 + m11 + m22;
  Quaternion q;
  // Divide by the largest of the four candidates to stay well conditioned.
  if (trace > 0.0f) {
    const float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    const float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    const float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    const float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float x, float y, float z) {
  return AngleAxis(y, Vector3::up) * AngleAxis(x, Vector3::right) * AngleAxis(z, Vector3::forward);
}

Vector3 Quaternion::EulerAngles() const {
  // Normalizing in double keeps the matrix entries exact to well below float precision, so
  // the angles describe this quaternion's rotation even close to straight up or down.
  const double len = std::sqrt(double{x} * x + double{y} * y + double{z} * z + double{w} * w);
  if (len == 0.0) return Vector3::zero;
  const double qx = x / len, qy = y / len, qz = z / len, qw = w / len;
  // Entries of the rotation matrix R = Ry * Rx * Rz that identify the three angles.
  const double r02 = 2.0 * (qx * qz + qw * qy);
  const double r10 = 2.0 * (qx * qy + qw * qz);
  const double r11 = 1.0 - 2.0 * (qx * qx + qz * qz);
  const double r12 = 2.0 * (qy * qz - qw * qx);  // -sin(pitch)
  const double r22 = 1.0 - 2.0 * (qx * qx + qy * qy);
  const double cosPitch = std::sqrt(r10 * r10 + r11 * r11);
  const double pitch = det::Atan2(-r12, cosPitch);
  double yaw;
  double roll;
  // Within about 6e-4 degrees of straight up or down the rotation is stored as yaw alone;
  // that is also where float input like Euler(90, y, 0) lands.
  if (cosPitch > 1e-5) {
    yaw = det::Atan2(r02, r22);
    roll = det::Atan2(r10, r11);
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis, so put it all in yaw.
    const double r00 = 1.0 - 2.0 * (qy * qy + qz * qz);
    const double r20 = 2.0 * (qx * qz - qw * qy);
    yaw = det::Atan2(-r20, r00);
    roll = 0.0;
  }
  const double toDeg = 180.0 / 3.14159265358979323846;
  return {static_cast<float>(Wrap360(pitch * toDeg)), static_cast<float>(Wrap360(yaw * toDeg)),
          static_cast<float>(Wrap360(roll * toDeg))};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  const Vector3 n = axis.Normalized();
  if (n == Vector3::zero) return Identity();
  const float half = degrees * kDeg2Rad * 0.5f;
  const float s = det::Sin(half);
  return {n.x * s, n.y * s, n.z * s, det::Cos(half)};
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  const Vector3 f = forward.Normalized();
  if (f == Vector3::zero) return Identity();
  const Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r == Vector3::zero) return FromToRotation(Vector3::forward, f);
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  const Vector3 a = from.Normalized();
  const Vector3 b = to.Normalized();
  if (a == Vector3::zero || b == Vector3::zero) return Identity();
  const float d = Vector3::Dot(a, b);
  if (d < -1.0f + 1e-6f) {
    // Opposite directions: half a turn about any axis perpendicular to `from`.
    Vector3 axis = Vector3::Cross(Vector3::right, a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::up, a);
    return AngleAxis(180.0f, axis);
  }
  // Half-way construction: (a x b, 1 + a.b) normalized is the rotation by the angle between them.
  const Vector3 c = Vector3::Cross(a, b);
  return Quaternion{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quaternion Quaternion::Normalized() const {
  const float len = std::sqrt(Dot(*this, *this));
  if (len <= kNormalizeEpsilon) return Identity();
  return Scaled(*this, 1.0f / len);
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The relative rotation's vector part has length |sin(angle/2)| and its w is cos(angle/2),
  // up to a common scale; atan2 keeps small angles precise where acos of a dot would not.
  const Quaternion r = Quaternion{-a.x, -a.y, -a.z, a.w} * b;
  const float sinHalf = std::sqrt(r.x * r.x + r.y * r.y + r.z * r.z);
  return 2.0f * det::Atan2(sinHalf, std::fabs(r.w)) * kRad2Deg;
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) { return SlerpUnclamped(a, b, Clamp01(t)); }

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
  a = a.Normalized();
  b = NearSide(a, b.Normalized());
  const float d = Dot(a, b);
  // Nearly equal: the arc is straight to float precision and sin(theta) would vanish.
  if (d > 0.9995f) return LerpUnclamped(a, b, t);
  const float theta = det::Acos(Clamp(d, -1.0f, 1.0f));
  const float sinTheta = det::Sin(theta);
  const float wa = det::Sin((1.0f - t) * theta) / sinTheta;
  const float wb = det::Sin(t * theta) / sinTheta;
  return Sum(Scaled(a, wa), Scaled(b, wb)).Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
  b = NearSide(a, b);
  return Sum(Scaled(a, 1.0f - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta) {
  const float angle = Angle(from, to);
  if (angle == 0.0f || maxDegreesDelta >= angle) return to;
  return SlerpUnclamped(from, to, maxDegreesDelta / angle);
}

}  // namespace yg
