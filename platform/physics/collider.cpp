/*
 * Turns a collider's authored values and its object's transform into a world-space shape,
 * recomputed at each call, from which bounds and closest points are answered. Enabling registers
 * the collider with its engine's physics world; disabling or destroying it unregisters it through
 * world_, which is null while unregistered. Ray hits are also put in order here.
 */
#include "platform/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/geometry.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/box_collider.h"
#include "platform/physics/capsule_collider.h"
#include "platform/physics/rigidbody.h"
#include "platform/physics/sphere_collider.h"

namespace yg {

SceneObject& Collision::Object() const { return collider->Owner(); }

void SortByDistance(RaycastHit* hits, int count) {
  // Insertion: the lists are short, and it is stable.
  for (int i = 1; i < count; ++i) {
    const RaycastHit moving = hits[i];
    int j = i;
    // The strict comparison stops at an equal distance, so 2, 1a, 1b becomes 1a, 1b, 2.
    for (; j > 0 && moving.distance < hits[j - 1].distance; --j) hits[j] = hits[j - 1];
    hits[j] = moving;
  }
}

Collider::~Collider() {
  // The world's table holds a raw pointer to this collider, so the entry must go first. A world
  // destroyed earlier has already nulled world_.
  if (world_) world_->Unregister(*this);
}

int Collider::Layer() const { return Owner().Layer(); }

Rigidbody* Collider::AttachedRigidbody() const { return Owner().GetComponentInParent<Rigidbody>(); }

Bounds Collider::GetBounds() const { return geom::BoundsOf(ComputeWorldShape()); }

Vector3 Collider::ClosestPoint(const Vector3& position) const {
  return geom::ClosestPoint(ComputeWorldShape(), position);
}

void Collider::OnEnabled() { GetEngine().Physics().Register(*this); }

void Collider::OnDisabled() {
  if (world_) world_->Unregister(*this);
}

namespace {
// Mirrored objects have negative scale, which would otherwise give negative radii and extents.
Vector3 AbsScale(const Transform& t) {
  const Vector3 s = t.LossyScale();
  return {std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)};
}
}  // namespace

WorldShape SphereCollider::ComputeWorldShape() const {
  const Transform& t = GetTransform();
  const Vector3 s = AbsScale(t);
  WorldShape w;
  w.type = WorldShape::Type::Sphere;
  w.center = t.TransformPoint(center);
  // The largest axis scale keeps the shape round: radius 0.5 under scale (1, 3, 2) gives 1.5.
  w.radius = std::fabs(radius) * std::max({s.x, s.y, s.z});
  return w;
}

WorldShape BoxCollider::ComputeWorldShape() const {
  const Transform& t = GetTransform();
  WorldShape w;
  w.type = WorldShape::Type::Box;
  w.center = t.TransformPoint(center);
  w.rotation = t.Rotation();
  const Vector3 s = AbsScale(t);
  w.halfExtents = Vector3::Scale(Vector3{std::fabs(size.x), std::fabs(size.y), std::fabs(size.z)}, s) * 0.5f;
  return w;
}

WorldShape CapsuleCollider::ComputeWorldShape() const {
  const Transform& t = GetTransform();
  const Vector3 s = AbsScale(t);
  // Out-of-range directions fall to the nearest axis, so 5 acts as Z.
  const int d = std::clamp(direction, 0, 2);
  const float along = d == 0 ? s.x : (d == 1 ? s.y : s.z);
  const float across = d == 0 ? std::max(s.y, s.z) : (d == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y));
  WorldShape w;
  w.type = WorldShape::Type::Capsule;
  w.center = t.TransformPoint(center);
  w.rotation = t.Rotation();
  w.axis = (w.rotation * (d == 0 ? Vector3::right : (d == 1 ? Vector3::up : Vector3::forward))).Normalized();
  w.radius = std::fabs(radius) * across;
  // Half the height less one cap: height 2 and radius 0.5 at unit scale leave 0.5, while height
  // 0.8 stops at 0, a sphere.
  w.halfSegment = std::max(0.0f, std::fabs(height) * along * 0.5f - w.radius);
  return w;
}

}  // namespace yg
