#pragma once
// Axis-aligned 3D box given by its center and extents (half its size on each axis).
// Extents are expected to be non-negative. Faces count as inside for every query.

#include "platform/math/vector.h"

namespace yg {

// Built through the named makers so a size is never mistaken for extents.
struct Bounds {
  Vector3 center;
  Vector3 extents;

  // Empty box at the origin.
  constexpr Bounds() = default;

  // Box centered on center reaching extents out on each axis.
  static constexpr Bounds FromCenterExtents(Vector3 center, Vector3 extents) {
    Bounds b;
    b.center = center;
    b.extents = extents;
    return b;
  }
  // Box centered on center with full edge lengths size.
  static constexpr Bounds FromCenterSize(Vector3 center, Vector3 size) {
    return FromCenterExtents(center, size * 0.5f);
  }
  // Box spanning min to max.
  static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) {
    return FromCenterExtents((min + max) * 0.5f, (max - min) * 0.5f);
  }

  // Full edge lengths.
  constexpr Vector3 Size() const { return extents * 2.0f; }
  constexpr Vector3 Min() const { return center - extents; }
  constexpr Vector3 Max() const { return center + extents; }

  // Grows the box just enough to include point.
  constexpr void Encapsulate(Vector3 point) {
    *this = FromMinMax(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
  }
  // Grows the box just enough to include other.
  constexpr void Encapsulate(Bounds other) {
    *this = FromMinMax(Vector3::Min(Min(), other.Min()), Vector3::Max(Max(), other.Max()));
  }
  // Grows the full size by amount on every axis (half on each side).
  constexpr void Expand(float amount) { extents += Vector3{amount, amount, amount} * 0.5f; }

  // True when point is inside or on the surface.
  constexpr bool Contains(Vector3 point) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
  }
  // True when the boxes overlap or touch.
  constexpr bool Intersects(Bounds other) const {
    const Vector3 lo = Min();
    const Vector3 hi = Max();
    const Vector3 otherLo = other.Min();
    const Vector3 otherHi = other.Max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y && lo.z <= otherHi.z &&
           hi.z >= otherLo.z;
  }
  // Nearest point of the box to point; point itself when inside.
  constexpr Vector3 ClosestPoint(Vector3 point) const { return Vector3::Min(Vector3::Max(point, Min()), Max()); }
  // Squared distance from point to the box; 0 when inside.
  constexpr float SqrDistance(Vector3 point) const { return (point - ClosestPoint(point)).SqrMagnitude(); }

  constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace yg
