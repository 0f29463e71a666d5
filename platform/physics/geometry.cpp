/*
 * Answers overlap, nearest-point and ray questions about world-space shapes, keeping no state
 * between calls. Spheres and capsules are treated as a point or segment thickened by a radius, so
 * testing them comes down to a distance compared with radii. Boxes are mostly handled in their own
 * frame, where they are axis-aligned. Overlap picks its test from the two shape types and falls
 * back on SegmentDistance for a round shape against a box. RayHit needs a unit direction, and its
 * outputs are set only when it returns true.
 */
#include "platform/physics/geometry.h"

#include <algorithm>
#include <cmath>

namespace yg::geom {

namespace {
float Clamp(float v, float lo, float hi) { return std::max(lo, std::min(hi, v)); }
float Axis(const Vector3& v, int i) { return i == 0 ? v.x : (i == 1 ? v.y : v.z); }
// Undoes the translation, then the rotation. Scale plays no part because halfExtents already
// include it.
Vector3 ToLocal(const WorldShape& box, const Vector3& p) { return Quaternion::Inverse(box.rotation) * (p - box.center); }
Vector3 ClampBox(const Vector3& local, const Vector3& h) {
  return {Clamp(local.x, -h.x, h.x), Clamp(local.y, -h.y, h.y), Clamp(local.z, -h.z, h.z)};
}
float SqrDistance(const Vector3& a, const Vector3& b) { return (a - b).SqrMagnitude(); }
constexpr float PhysicsInf() { return 3.0e38f; }

// Sphere entry along a unit ray; false when missed, behind or the origin is inside.
bool RaySphere(const Vector3& c, float r, const Vector3& o, const Vector3& d, float& t) {
  const Vector3 m = o - c;
  const float b = Vector3::Dot(m, d);
  const float cc = Vector3::Dot(m, m) - r * r;
  // Solves t * t + 2 * b * t + cc = 0, which holds only for a unit `d`. A centre 5 ahead with
  // radius 1 gives b = -5, cc = 24, disc = 1 and t = 4. Negative cc means the origin is inside;
  // positive b means the ray is heading away.
  if (cc < 0) return false;
  if (b > 0) return false;
  const float disc = b * b - cc;
  if (disc < 0) return false;
  t = -b - std::sqrt(disc);
  return t >= 0;
}
}  // namespace

Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p) {
  const Vector3 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  // Overlap passes a sphere as a segment with equal ends; returning here avoids dividing by zero.
  if (len2 <= 0) return a;
  return a + ab * Clamp(Vector3::Dot(p - a, ab) / len2, 0, 1);
}

// Finds the nearest points as fractions s and t, each kept in 0..1. It solves s for the infinite
// lines, derives t, and solves s again if t had to be clamped. For (0,0,0)-(2,0,0) and
// (1,1,0)-(1,3,0), s is 0.5 and t is -0.5; t becomes 0, s stays 0.5, and the points are (1,0,0)
// and (1,1,0).
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                           Vector3& c2) {
  const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = Vector3::Dot(d1, d1), e = Vector3::Dot(d2, d2), f = Vector3::Dot(d2, r);
  float s = 0, t = 0;
  constexpr float kEps = 1e-12f;
  if (a <= kEps && e <= kEps) {
    c1 = p1;
    c2 = p2;
    return;
  }
  if (a <= kEps) {
    t = Clamp(f / e, 0, 1);
  } else {
    const float c = Vector3::Dot(d1, r);
    if (e <= kEps) {
      s = Clamp(-c / a, 0, 1);
    } else {
      const float b = Vector3::Dot(d1, d2);
      const float denom = a * e - b * b;
      // Parallel segments bring denom near zero. Starting from s = 0 is enough, since t is solved
      // from it and s is corrected if t leaves its range.
      s = denom > kEps ? Clamp((b * f - c * e) / denom, 0, 1) : 0;
      t = (b * s + f) / e;
      if (t < 0) {
        t = 0;
        s = Clamp(-c / a, 0, 1);
      } else if (t > 1) {
        t = 1;
        s = Clamp((b - c) / a, 0, 1);
      }
    }
  }
  c1 = p1 + d1 * s;
  c2 = p2 + d2 * t;
}

// These are the cap centres, not the tips. `a` is the negative end, which lets RayHit measure
// along the axis from 0 to 2 * halfSegment.
void CapsuleEnds(const WorldShape& s, Vector3& a, Vector3& b) {
  a = s.center - s.axis * s.halfSegment;
  b = s.center + s.axis * s.halfSegment;
}

Bounds BoundsOf(const WorldShape& s) {
  switch (s.type) {
    case WorldShape::Type::Sphere: return Bounds::FromCenterExtents(s.center, Vector3{s.radius, s.radius, s.radius});
    case WorldShape::Type::Capsule: {
      const Vector3 e{std::fabs(s.axis.x) * s.halfSegment + s.radius, std::fabs(s.axis.y) * s.halfSegment + s.radius,
                      std::fabs(s.axis.z) * s.halfSegment + s.radius};
      return Bounds::FromCenterExtents(s.center, e);
    }
    case WorldShape::Type::Box: {
      const Vector3 ax = s.rotation * Vector3::right, ay = s.rotation * Vector3::up, az = s.rotation * Vector3::forward;
      const Vector3& h = s.halfExtents;
      // Each world extent sums what the three box axes contribute to it. A box of half size 1
      // turned 45 degrees about Z reaches 0.707 + 0.707 = 1.414 along X.
      const Vector3 e{std::fabs(ax.x) * h.x + std::fabs(ay.x) * h.y + std::fabs(az.x) * h.z,
                      std::fabs(ax.y) * h.x + std::fabs(ay.y) * h.y + std::fabs(az.y) * h.z,
                      std::fabs(ax.z) * h.x + std::fabs(ay.z) * h.y + std::fabs(az.z) * h.z};
      return Bounds::FromCenterExtents(s.center, e);
    }
  }
  return {};
}

Vector3 ClosestPoint(const WorldShape& s, const Vector3& p) {
  switch (s.type) {
    case WorldShape::Type::Sphere: {
      const Vector3 d = p - s.center;
      const float m = d.Magnitude();
      // Returning early also covers a point at the centre, where m is 0 and the division would
      // fail.
      return m <= s.radius ? p : s.center + d * (s.radius / m);
    }
    case WorldShape::Type::Capsule: {
      Vector3 a, b;
      CapsuleEnds(s, a, b);
      const Vector3 c = ClosestOnSegment(a, b, p);
      const Vector3 d = p - c;
      const float m = d.Magnitude();
      return m <= s.radius ? p : c + d * (s.radius / m);
    }
    // Clamping leaves an inner point where it is, so it maps back to itself apart from rounding.
    case WorldShape::Type::Box: return s.center + s.rotation * ClampBox(ToLocal(s, p), s.halfExtents);
  }
  return p;
}

namespace {
// Separating axis test of two oriented boxes.
bool BoxBox(const WorldShape& a, const WorldShape& b) {
  // Two convex boxes are apart if some axis shows a gap between their projections. Candidates are
  // the three face axes of each box and the nine cross products of their edges; the first gap ends
  // the test.
  const Vector3 A[3] = {a.rotation * Vector3::right, a.rotation * Vector3::up, a.rotation * Vector3::forward};
  const Vector3 B[3] = {b.rotation * Vector3::right, b.rotation * Vector3::up, b.rotation * Vector3::forward};
  const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
  const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
  float R[3][3], AbsR[3][3];
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      R[i][j] = Vector3::Dot(A[i], B[j]);
      // Parallel edges have a cross product near zero, where rounding alone could look like a gap.
      // The small padding tips such cases towards overlap.
      AbsR[i][j] = std::fabs(R[i][j]) + 1e-6f;
    }
  const Vector3 d = b.center - a.center;
  const float t[3] = {Vector3::Dot(d, A[0]), Vector3::Dot(d, A[1]), Vector3::Dot(d, A[2])};
  for (int i = 0; i < 3; ++i)
    if (std::fabs(t[i]) > ea[i] + eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2]) return false;
  for (int j = 0; j < 3; ++j)
    if (std::fabs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) >
        ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j] + eb[j])
      return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      const int i1 = (i + 1) % 3, i2 = (i + 2) % 3, j1 = (j + 1) % 3, j2 = (j + 2) % 3;
      const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
      const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
      // The projection onto A[i] x B[j], written out in the frame of `a`, so the cross product
      // itself is never built.
      if (std::fabs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
    }
  return true;
}

// Distance from a point to a box (0 inside).
float PointBoxDistance(const WorldShape& box, const Vector3& p) {
  const Vector3 l = ToLocal(box, p);
  return (l - ClampBox(l, box.halfExtents)).Magnitude();
}
}  // namespace

float SegmentDistance(const WorldShape& s, const Vector3& a, const Vector3& b, Vector3& onShape, Vector3& onSegment) {
  switch (s.type) {
    case WorldShape::Type::Sphere: {
      onSegment = ClosestOnSegment(a, b, s.center);
      onShape = ClosestPoint(s, onSegment);
      return std::max(0.0f, Vector3::Distance(onSegment, s.center) - s.radius);
    }
    case WorldShape::Type::Capsule: {
      Vector3 p, q, c;
      CapsuleEnds(s, p, q);
      ClosestSegmentSegment(a, b, p, q, onSegment, c);
      const Vector3 d = onSegment - c;
      const float m = d.Magnitude();
      onShape = m > s.radius ? c + d * (s.radius / m) : onSegment;
      return std::max(0.0f, m - s.radius);
    }
    case WorldShape::Type::Box: {
      // The distance from a point of the segment to a convex box is convex along the segment.
      float lo = 0, hi = 1;
      // Ternary search: each step drops the third that cannot hold the minimum, so about 35 steps
      // reach the 1e-6 width. On a tie the minimum lies between the two probes, and keeping the
      // lower part still contains it.
      for (int i = 0; i < 48 && hi - lo > 1e-6f; ++i) {
        const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
        if (PointBoxDistance(s, a + (b - a) * m1) <= PointBoxDistance(s, a + (b - a) * m2)) hi = m2;
        else lo = m1;
      }
      onSegment = a + (b - a) * ((lo + hi) * 0.5f);
      onShape = ClosestPoint(s, onSegment);
      return Vector3::Distance(onShape, onSegment);
    }
  }
  return 0;
}

bool Overlap(const WorldShape& a, const WorldShape& b) {
  using T = WorldShape::Type;
  if (a.type == T::Box && b.type == T::Box) return BoxBox(a, b);
  // One side is round: the distance from its core (point or segment) to the other shape.
  const WorldShape& round = a.type != T::Box ? a : b;
  const WorldShape& other = a.type != T::Box ? b : a;
  Vector3 p, q, s1, s2;
  // A sphere is a capsule of zero length, so both kinds share the code below.
  if (round.type == T::Sphere) p = q = round.center;
  else CapsuleEnds(round, p, q);
  if (other.type == T::Sphere) {
    const Vector3 c = ClosestOnSegment(p, q, other.center);
    const float r = round.radius + other.radius;
    return SqrDistance(c, other.center) <= r * r;
  }
  if (other.type == T::Capsule) {
    Vector3 o1, o2;
    CapsuleEnds(other, o1, o2);
    ClosestSegmentSegment(p, q, o1, o2, s1, s2);
    const float r = round.radius + other.radius;
    return SqrDistance(s1, s2) <= r * r;
  }
  // Only a box can be left here, and it has no radius of its own to add.
  return SegmentDistance(other, p, q, s1, s2) <= round.radius;
}

bool RayBounds(const Bounds& b, const Vector3& o, const Vector3& inv, float maxDistance) {
  const Vector3 lo = b.Min(), hi = b.Max();
  // Starting at 0 lets bounds that contain the origin pass, whereas RayHit reports no hit from
  // inside a shape.
  float tmin = 0, tmax = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float oi = Axis(o, i), ii = Axis(inv, i);
    float t1 = (Axis(lo, i) - oi) * ii, t2 = (Axis(hi, i) - oi) * ii;
    // `inv` holds the reciprocals of the direction, so a zero component is infinite, and 0 times
    // infinity gives NaN. Such an axis does not narrow the interval.
    if (std::isnan(t1) || std::isnan(t2)) {  // parallel and on a face plane
      if (oi < Axis(lo, i) || oi > Axis(hi, i)) return false;
      continue;
    }
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return false;
  }
  return true;
}

bool RayHit(const WorldShape& s, const Vector3& o, const Vector3& d, float maxDistance, float& distance,
            Vector3& normal) {
  switch (s.type) {
    case WorldShape::Type::Sphere: {
      float t;
      if (!RaySphere(s.center, s.radius, o, d, t) || t > maxDistance) return false;
      distance = t;
      normal = (o + d * t - s.center).Normalized();
      return true;
    }
    case WorldShape::Type::Box: {
      const Vector3 lo = ToLocal(s, o);
      // Rotation keeps length, so distances found in the box's frame are also world distances.
      const Vector3 ld = Quaternion::Inverse(s.rotation) * d;
      const Vector3& h = s.halfExtents;
      if (std::fabs(lo.x) <= h.x && std::fabs(lo.y) <= h.y && std::fabs(lo.z) <= h.z) return false;
      // Starting tmin far below zero records the entry face even for a box behind the origin,
      // which is rejected after the loop.
      float tmin = -PhysicsInf(), tmax = maxDistance;
      int axis = -1;
      float sign = 0;
      for (int i = 0; i < 3; ++i) {
        const float oi = Axis(lo, i), di = Axis(ld, i), hi = Axis(h, i);
        if (std::fabs(di) < 1e-12f) {
          if (oi < -hi || oi > hi) return false;
          continue;
        }
        float t1 = (-hi - oi) / di, t2 = (hi - oi) / di;
        // The ray enters by the low face unless the swap shows it came from the high side. With
        // half size 1, origin x = 5 and direction -1, the times 6 and 4 swap: entry at 4, normal
        // +X.
        float enterSign = -1;
        if (t1 > t2) {
          std::swap(t1, t2);
          enterSign = 1;
        }
        if (t1 > tmin) {
          tmin = t1;
          axis = i;
          sign = enterSign;
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return false;
      }
      if (axis < 0 || tmin < 0) return false;
      distance = tmin;
      const Vector3 n = axis == 0 ? Vector3{sign, 0, 0} : (axis == 1 ? Vector3{0, sign, 0} : Vector3{0, 0, sign});
      normal = s.rotation * n;
      return true;
    }
    case WorldShape::Type::Capsule: {
      Vector3 a, b;
      CapsuleEnds(s, a, b);
      if (SqrDistance(ClosestOnSegment(a, b, o), o) <= s.radius * s.radius) return false;
      float best = maxDistance;
      bool hit = false;
      float t;
      // Cylinder body: the ray's distance to the axis line equals the radius, within the segment.
      const Vector3 ax = s.axis;
      const Vector3 m = o - a;
      // Removing the part along the axis turns the cylinder into a circle, solved as a quadratic
      // in t.
      const Vector3 dp = d - ax * Vector3::Dot(d, ax);
      const Vector3 mp = m - ax * Vector3::Dot(m, ax);
      const float qa = Vector3::Dot(dp, dp), qb = Vector3::Dot(dp, mp), qc = Vector3::Dot(mp, mp) - s.radius * s.radius;
      // A ray parallel to the axis can only enter through a cap.
      if (qa > 1e-12f) {
        const float disc = qb * qb - qa * qc;
        if (disc >= 0) {
          t = (-qb - std::sqrt(disc)) / qa;
          const float along = Vector3::Dot(m + d * t, ax);
          if (t >= 0 && t <= best && along >= 0 && along <= 2 * s.halfSegment) {
            best = t;
            hit = true;
          }
        }
      }
      // Each cap is tested as a full sphere. Its half buried in the body cannot be reached before
      // the body itself, so keeping the smallest t gives the true entry.
      if (RaySphere(a, s.radius, o, d, t) && t <= best) {
        best = t;
        hit = true;
      }
      if (RaySphere(b, s.radius, o, d, t) && t <= best) {
        best = t;
        hit = true;
      }
      if (!hit) return false;
      distance = best;
      const Vector3 p = o + d * best;
      // The nearest axis point gives the right normal on the body and on both caps.
      normal = (p - ClosestOnSegment(a, b, p)).Normalized();
      return true;
    }
  }
  return false;
}

}  // namespace yg::geom
