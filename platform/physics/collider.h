#pragma once
// Colliders: shapes attached to scene objects that take part in contacts and queries.
//
// A collider registers with its engine's physics world while it is enabled and its
// object active; disabling, deactivating or destroying it ends its contacts (the exit
// moments are raised at once). Its layer is its scene object's layer.

#include <cstdint>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"
#include "platform/reactive/signal.h"

namespace yg {

class PhysicsWorld;
class Rigidbody;

// A signal carrying the other collider of a contact.
using ColliderSignal = Signal<Collider*>;

// The world-space shape of a collider, computed from its transform.
struct WorldShape {
  enum class Type : uint8_t { Sphere, Box, Capsule };
  Type type = Type::Sphere;
  Vector3 center;            // world centre
  Quaternion rotation;       // boxes: world orientation
  Vector3 halfExtents;       // boxes: world half size along the box axes
  Vector3 axis;              // capsules: unit axis
  float halfSegment = 0;     // capsules: half the distance between the cap centres
  float radius = 0;          // spheres and capsules
};

class Collider : public Component {
 public:
  static constexpr std::string_view kKindName = "Collider";

  // Authored: centre offset in the object's local space, trigger flag.
  Vector3 center = Vector3::zero;
  bool isTrigger = false;

  Collider() = default;
  Collider(const Collider& other) : Component(other), center(other.center), isTrigger(other.isTrigger) {}
  ~Collider() override;

  // The scene object's layer (0..31).
  int Layer() const;
  // The nearest Rigidbody on this object or its ancestors; nullptr when none.
  Rigidbody* AttachedRigidbody() const;
  // World axis-aligned bounds of the shape.
  Bounds GetBounds() const;
  // The point of the shape nearest to `position` (itself when inside).
  Vector3 ClosestPoint(const Vector3& position) const;
  // The shape in world space.
  virtual WorldShape ComputeWorldShape() const = 0;
  // True while registered with the physics world (enabled and active in a live scene).
  bool IsRegistered() const { return world_ != nullptr; }

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("center", &Collider::center);
    k.Field("isTrigger", &Collider::isTrigger);
  }

 private:
  friend class PhysicsWorld;
  PhysicsWorld* world_ = nullptr;
  uint32_t slot_ = 0;    // index in the world's collider table
  uint32_t serial_ = 0;  // registration number, orders contacts stably
};

}  // namespace yg
