#pragma once
// Vector value types: float vectors of 2, 3 and 4 components and int grid vectors of 2
// and 3. World axes are left-handed with y up: +x right, +y up, +z forward.
// operator== compares exactly; Approximately compares within a distance.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/math/det_math.h"
#include "platform/math/mathf.h"

namespace yg {

// Float 2D vector (screen, UI and planar maths).
struct Vector2 {
  float x = 0.0f;
  float y = 0.0f;

  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

  static const Vector2 zero;   // (0, 0)
  static const Vector2 one;    // (1, 1)
  static const Vector2 up;     // (0, 1)
  static const Vector2 down;   // (0, -1)
  static const Vector2 left;   // (-1, 0)
  static const Vector2 right;  // (1, 0)

  // Euclidean length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Squared length; cheaper for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // Same direction with length 1; shorter than kNormalizeEpsilon gives zero.
  Vector2 Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeEpsilon ? Vector2{x / m, y / m} : Vector2{};
  }

  constexpr bool operator==(const Vector2&) const = default;
  constexpr Vector2 operator-() const { return {-x, -y}; }
  friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2 operator*(Vector2 v, float s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  friend constexpr Vector2 operator/(Vector2 v, float s) { return {v.x / s, v.y / s}; }
  constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  constexpr Vector2& operator*=(float s) { return *this = *this * s; }
  constexpr Vector2& operator/=(float s) { return *this = *this / s; }

  // Sum of component products.
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  // Component-wise product.
  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  // Component-wise minimum.
  static constexpr Vector2 Min(Vector2 a, Vector2 b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  // Component-wise maximum.
  static constexpr Vector2 Max(Vector2 a, Vector2 b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // Distance between two points.
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  // a + (b - a) * t without limiting t.
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
  // a + (b - a) * t with t limited to [0, 1].
  static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // current moved toward target by at most maxDistanceDelta, never past it.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    const Vector2 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
  }
  // v shortened to maxLength when longer; otherwise v.
  static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
  }
  // Unsigned angle between directions in degrees, [0, 180]; 0 when either is zero.
  static float Angle(Vector2 from, Vector2 to) { return std::fabs(SignedAngle(from, to)); }
  // Angle from `from` to `to` in degrees, [-180, 180]; positive is counter-clockwise (+x toward +y).
  static float SignedAngle(Vector2 from, Vector2 to) {
    return det::Atan2(from.x * to.y - from.y * to.x, Dot(from, to)) * kRad2Deg;
  }
  // direction mirrored off a surface with the given unit normal.
  static constexpr Vector2 Reflect(Vector2 direction, Vector2 normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
  }
  // v turned 90 degrees counter-clockwise.
  static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
  // True when a and b are at most maxDistance apart.
  static constexpr bool Approximately(Vector2 a, Vector2 b, float maxDistance = 1e-5f) {
    return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
  }
};

// Float 3D vector: positions, directions and Euler angles.
struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}

  static const Vector3 zero;     // (0, 0, 0)
  static const Vector3 one;      // (1, 1, 1)
  static const Vector3 up;       // (0, 1, 0)
  static const Vector3 down;     // (0, -1, 0)
  static const Vector3 left;     // (-1, 0, 0)
  static const Vector3 right;    // (1, 0, 0)
  static const Vector3 forward;  // (0, 0, 1)
  static const Vector3 back;     // (0, 0, -1)

  // Euclidean length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Squared length; cheaper for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
  // Same direction with length 1; shorter than kNormalizeEpsilon gives zero.
  Vector3 Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeEpsilon ? Vector3{x / m, y / m, z / m} : Vector3{};
  }

  constexpr bool operator==(const Vector3&) const = default;
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3 operator*(Vector3 v, float s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }
  friend constexpr Vector3 operator/(Vector3 v, float s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
  constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
  constexpr Vector3& operator*=(float s) { return *this = *this * s; }
  constexpr Vector3& operator/=(float s) { return *this = *this / s; }

  // Sum of component products.
  static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Cross product; with these axes Cross(right, up) == forward.
  static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  // Component-wise product.
  static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Component-wise minimum.
  static constexpr Vector3 Min(Vector3 a, Vector3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  // Component-wise maximum.
  static constexpr Vector3 Max(Vector3 a, Vector3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // Distance between two points.
  static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
  // a + (b - a) * t without limiting t.
  static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
  // a + (b - a) * t with t limited to [0, 1].
  static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // current moved toward target by at most maxDistanceDelta, never past it.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    const Vector3 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
  }
  // v shortened to maxLength when longer; otherwise v.
  static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    return v.SqrMagnitude() > maxLength * maxLength ? v.Normalized() * maxLength : v;
  }
  // Unsigned angle between directions in degrees, [0, 180]; 0 when either is zero.
  static float Angle(Vector3 from, Vector3 to) {
    return det::Atan2(Cross(from, to).Magnitude(), Dot(from, to)) * kRad2Deg;
  }
  // Angle(from, to), negative when the turn from `from` to `to` is clockwise about axis.
  static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    return Angle(from, to) * Sign(Dot(axis, Cross(from, to)));
  }
  // Component of v along onNormal; zero when onNormal is zero.
  static constexpr Vector3 Project(Vector3 v, Vector3 onNormal) {
    const float sqrLen = onNormal.SqrMagnitude();
    return sqrLen < kEpsilon ? Vector3{} : onNormal * (Dot(v, onNormal) / sqrLen);
  }
  // v with its component along planeNormal removed.
  static constexpr Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
  // direction mirrored off a surface with the given unit normal.
  static constexpr Vector3 Reflect(Vector3 direction, Vector3 normal) {
    return direction - normal * (2.0f * Dot(direction, normal));
  }
  // True when a and b are at most maxDistance apart.
  static constexpr bool Approximately(Vector3 a, Vector3 b, float maxDistance = 1e-5f) {
    return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
  }
};

// Float 4D vector (packed parameters, homogeneous coordinates).
struct Vector4 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 0.0f;

  constexpr Vector4() = default;
  constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}

  static const Vector4 zero;  // (0, 0, 0, 0)
  static const Vector4 one;   // (1, 1, 1, 1)

  // Euclidean length.
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Squared length; cheaper for comparisons.
  constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  // Same direction with length 1; shorter than kNormalizeEpsilon gives zero.
  Vector4 Normalized() const {
    const float m = Magnitude();
    return m > kNormalizeEpsilon ? Vector4{x / m, y / m, z / m, w / m} : Vector4{};
  }

  constexpr bool operator==(const Vector4&) const = default;
  constexpr Vector4 operator-() const { return {-x, -y, -z, -w}; }
  friend constexpr Vector4 operator+(Vector4 a, Vector4 b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }
  friend constexpr Vector4 operator-(Vector4 a, Vector4 b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }
  friend constexpr Vector4 operator*(Vector4 v, float s) { return {v.x * s, v.y * s, v.z * s, v.w * s}; }
  friend constexpr Vector4 operator*(float s, Vector4 v) { return v * s; }
  friend constexpr Vector4 operator/(Vector4 v, float s) { return {v.x / s, v.y / s, v.z / s, v.w / s}; }
  constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
  constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
  constexpr Vector4& operator*=(float s) { return *this = *this * s; }
  constexpr Vector4& operator/=(float s) { return *this = *this / s; }

  // Sum of component products.
  static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Component-wise product.
  static constexpr Vector4 Scale(Vector4 a, Vector4 b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  // Component-wise minimum.
  static constexpr Vector4 Min(Vector4 a, Vector4 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z, a.w < b.w ? a.w : b.w};
  }
  // Component-wise maximum.
  static constexpr Vector4 Max(Vector4 a, Vector4 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z, a.w > b.w ? a.w : b.w};
  }
  // Distance between two points.
  static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
  // a + (b - a) * t without limiting t.
  static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
  // a + (b - a) * t with t limited to [0, 1].
  static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }
  // current moved toward target by at most maxDistanceDelta, never past it.
  static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
    const Vector4 diff = target - current;
    const float sqrDist = diff.SqrMagnitude();
    if (sqrDist == 0.0f || (maxDistanceDelta >= 0.0f && sqrDist <= maxDistanceDelta * maxDistanceDelta)) return target;
    return current + diff / std::sqrt(sqrDist) * maxDistanceDelta;
  }
  // True when a and b are at most maxDistance apart.
  static constexpr bool Approximately(Vector4 a, Vector4 b, float maxDistance = 1e-5f) {
    return (a - b).SqrMagnitude() <= maxDistance * maxDistance;
  }
};

// Int 2D vector: grid cells and pixel coordinates.
struct Vector2Int {
  int x = 0;
  int y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(int x_, int y_) : x(x_), y(y_) {}

  static const Vector2Int zero;   // (0, 0)
  static const Vector2Int one;    // (1, 1)
  static const Vector2Int up;     // (0, 1)
  static const Vector2Int down;   // (0, -1)
  static const Vector2Int left;   // (-1, 0)
  static const Vector2Int right;  // (1, 0)

  // Euclidean length.
  float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
  // Squared length in ints.
  constexpr int SqrMagnitude() const { return x * x + y * y; }

  constexpr bool operator==(const Vector2Int&) const = default;
  constexpr Vector2Int operator-() const { return {-x, -y}; }
  friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vector2Int operator*(Vector2Int v, int s) { return {v.x * s, v.y * s}; }
  friend constexpr Vector2Int operator*(int s, Vector2Int v) { return v * s; }
  // Integer division of each component, truncating toward zero.
  friend constexpr Vector2Int operator/(Vector2Int v, int s) { return {v.x / s, v.y / s}; }
  constexpr Vector2Int& operator+=(Vector2Int o) { return *this = *this + o; }
  constexpr Vector2Int& operator-=(Vector2Int o) { return *this = *this - o; }
  constexpr Vector2Int& operator*=(int s) { return *this = *this * s; }

  // Component-wise product.
  static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
  // Component-wise minimum.
  static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) { return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y}; }
  // Component-wise maximum.
  static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) { return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y}; }
  // v with each component limited to [min, max] of the same component.
  static constexpr Vector2Int Clamp(Vector2Int v, Vector2Int min, Vector2Int max) {
    return {yg::Clamp(v.x, min.x, max.x), yg::Clamp(v.y, min.y, max.y)};
  }
  // Distance between two cells.
  static float Distance(Vector2Int a, Vector2Int b) { return (a - b).Magnitude(); }
  // Each component floored.
  static Vector2Int FloorToInt(Vector2 v) { return {yg::FloorToInt(v.x), yg::FloorToInt(v.y)}; }
  // Each component raised to the next integer.
  static Vector2Int CeilToInt(Vector2 v) { return {yg::CeilToInt(v.x), yg::CeilToInt(v.y)}; }
  // Each component rounded, halves to even.
  static Vector2Int RoundToInt(Vector2 v) { return {yg::RoundToInt(v.x), yg::RoundToInt(v.y)}; }
};

// Int 3D vector: voxel and 3D grid cells.
struct Vector3Int {
  int x = 0;
  int y = 0;
  int z = 0;

  constexpr Vector3Int() = default;
  constexpr Vector3Int(int x_, int y_, int z_ = 0) : x(x_), y(y_), z(z_) {}

  static const Vector3Int zero;     // (0, 0, 0)
  static const Vector3Int one;      // (1, 1, 1)
  static const Vector3Int up;       // (0, 1, 0)
  static const Vector3Int down;     // (0, -1, 0)
  static const Vector3Int left;     // (-1, 0, 0)
  static const Vector3Int right;    // (1, 0, 0)
  static const Vector3Int forward;  // (0, 0, 1)
  static const Vector3Int back;     // (0, 0, -1)

  // Euclidean length.
  float Magnitude() const { return std::sqrt(static_cast<float>(SqrMagnitude())); }
  // Squared length in ints.
  constexpr int SqrMagnitude() const { return x * x + y * y + z * z; }

  constexpr bool operator==(const Vector3Int&) const = default;
  constexpr Vector3Int operator-() const { return {-x, -y, -z}; }
  friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vector3Int operator*(Vector3Int v, int s) { return {v.x * s, v.y * s, v.z * s}; }
  friend constexpr Vector3Int operator*(int s, Vector3Int v) { return v * s; }
  // Integer division of each component, truncating toward zero.
  friend constexpr Vector3Int operator/(Vector3Int v, int s) { return {v.x / s, v.y / s, v.z / s}; }
  constexpr Vector3Int& operator+=(Vector3Int o) { return *this = *this + o; }
  constexpr Vector3Int& operator-=(Vector3Int o) { return *this = *this - o; }
  constexpr Vector3Int& operator*=(int s) { return *this = *this * s; }

  // Component-wise product.
  static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Component-wise minimum.
  static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  // Component-wise maximum.
  static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }
  // v with each component limited to [min, max] of the same component.
  static constexpr Vector3Int Clamp(Vector3Int v, Vector3Int min, Vector3Int max) {
    return {yg::Clamp(v.x, min.x, max.x), yg::Clamp(v.y, min.y, max.y), yg::Clamp(v.z, min.z, max.z)};
  }
  // Distance between two cells.
  static float Distance(Vector3Int a, Vector3Int b) { return (a - b).Magnitude(); }
  // Each component floored.
  static Vector3Int FloorToInt(Vector3 v) { return {yg::FloorToInt(v.x), yg::FloorToInt(v.y), yg::FloorToInt(v.z)}; }
  // Each component raised to the next integer.
  static Vector3Int CeilToInt(Vector3 v) { return {yg::CeilToInt(v.x), yg::CeilToInt(v.y), yg::CeilToInt(v.z)}; }
  // Each component rounded, halves to even.
  static Vector3Int RoundToInt(Vector3 v) { return {yg::RoundToInt(v.x), yg::RoundToInt(v.y), yg::RoundToInt(v.z)}; }
};

inline constexpr Vector2 Vector2::zero{0.0f, 0.0f};
inline constexpr Vector2 Vector2::one{1.0f, 1.0f};
inline constexpr Vector2 Vector2::up{0.0f, 1.0f};
inline constexpr Vector2 Vector2::down{0.0f, -1.0f};
inline constexpr Vector2 Vector2::left{-1.0f, 0.0f};
inline constexpr Vector2 Vector2::right{1.0f, 0.0f};

inline constexpr Vector3 Vector3::zero{0.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::one{1.0f, 1.0f, 1.0f};
inline constexpr Vector3 Vector3::up{0.0f, 1.0f, 0.0f};
inline constexpr Vector3 Vector3::down{0.0f, -1.0f, 0.0f};
inline constexpr Vector3 Vector3::left{-1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::right{1.0f, 0.0f, 0.0f};
inline constexpr Vector3 Vector3::forward{0.0f, 0.0f, 1.0f};
inline constexpr Vector3 Vector3::back{0.0f, 0.0f, -1.0f};

inline constexpr Vector4 Vector4::zero{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Vector4 Vector4::one{1.0f, 1.0f, 1.0f, 1.0f};

inline constexpr Vector2Int Vector2Int::zero{0, 0};
inline constexpr Vector2Int Vector2Int::one{1, 1};
inline constexpr Vector2Int Vector2Int::up{0, 1};
inline constexpr Vector2Int Vector2Int::down{0, -1};
inline constexpr Vector2Int Vector2Int::left{-1, 0};
inline constexpr Vector2Int Vector2Int::right{1, 0};

inline constexpr Vector3Int Vector3Int::zero{0, 0, 0};
inline constexpr Vector3Int Vector3Int::one{1, 1, 1};
inline constexpr Vector3Int Vector3Int::up{0, 1, 0};
inline constexpr Vector3Int Vector3Int::down{0, -1, 0};
inline constexpr Vector3Int Vector3Int::left{-1, 0, 0};
inline constexpr Vector3Int Vector3Int::right{1, 0, 0};
inline constexpr Vector3Int Vector3Int::forward{0, 0, 1};
inline constexpr Vector3Int Vector3Int::back{0, 0, -1};

// (x, y, z) from a 2D vector.
constexpr Vector3 ToVector3(Vector2 v, float z = 0.0f) { return {v.x, v.y, z}; }
// (x, y), dropping z.
constexpr Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
// (x, y, z, w) from a 3D vector.
constexpr Vector4 ToVector4(Vector3 v, float w = 0.0f) { return {v.x, v.y, v.z, w}; }
// (x, y, z), dropping w.
constexpr Vector3 ToVector3(Vector4 v) { return {v.x, v.y, v.z}; }
// Int cell as a float vector.
constexpr Vector2 ToVector2(Vector2Int v) { return {static_cast<float>(v.x), static_cast<float>(v.y)}; }
// Int cell as a float vector.
constexpr Vector3 ToVector3(Vector3Int v) {
  return {static_cast<float>(v.x), static_cast<float>(v.y), static_cast<float>(v.z)};
}

}  // namespace yg

// Int vectors key hash maps (grid cells, chunk coordinates): the components are packed into
// 64 bits and run through a 64-bit avalanche mix, so neighbouring cells spread over buckets.
namespace yg::detail {
constexpr std::uint64_t MixHash(std::uint64_t k) {
  k = (k ^ (k >> 30)) * 0xBF58476D1CE4E5B9ull;
  k = (k ^ (k >> 27)) * 0x94D049BB133111EBull;
  return k ^ (k >> 31);
}
constexpr std::uint64_t PackInts(int a, int b) {
  return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}
}  // namespace yg::detail

namespace std {
template <>
struct hash<yg::Vector2Int> {
  size_t operator()(yg::Vector2Int v) const noexcept {
    return static_cast<size_t>(yg::detail::MixHash(yg::detail::PackInts(v.x, v.y)));
  }
};
template <>
struct hash<yg::Vector3Int> {
  size_t operator()(yg::Vector3Int v) const noexcept {
    const std::uint64_t xy = yg::detail::MixHash(yg::detail::PackInts(v.x, v.y));
    return static_cast<size_t>(yg::detail::MixHash(xy ^ static_cast<std::uint32_t>(v.z)));
  }
};
}  // namespace std
