#pragma once
// Geometry of the physics world's shapes: overlap tests, closest points, distances and ray hits.
// Internal to the physics layer.

#include "platform/math.h"
#include "platform/physics/collider.h"

namespace yg::geom {

// Closest point of segment [a, b] to p.
Vector3 ClosestOnSegment(const Vector3& a, const Vector3& b, const Vector3& p);
// Closest points between segments [p1, q1] and [p2, q2].
void ClosestSegmentSegment(const Vector3& p1, const Vector3& q1, const Vector3& p2, const Vector3& q2, Vector3& c1,
                           Vector3& c2);
// Cap centres of a capsule shape.
void CapsuleEnds(const WorldShape& s, Vector3& a, Vector3& b);
// World bounds of a shape.
Bounds BoundsOf(const WorldShape& s);
// The point of the shape nearest to p (p itself when inside).
Vector3 ClosestPoint(const WorldShape& s, const Vector3& p);
// Whether two shapes overlap (touching counts).
bool Overlap(const WorldShape& a, const WorldShape& b);
// Distance from segment [a, b] to the shape (0 when they meet) with the nearest points.
float SegmentDistance(const WorldShape& s, const Vector3& a, const Vector3& b, Vector3& onShape, Vector3& onSegment);
// Ray (unit direction) against a shape: entry distance and normal; false when missed or
// when the origin is inside.
bool RayHit(const WorldShape& s, const Vector3& origin, const Vector3& dir, float maxDistance, float& distance,
            Vector3& normal);
// Ray against an axis-aligned box: whether it enters within [0, maxDistance].
bool RayBounds(const Bounds& b, const Vector3& origin, const Vector3& invDir, float maxDistance);

}  // namespace yg::geom
