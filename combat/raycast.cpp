/*
 * Recomputes the origin and direction from the transform at each update, then runs the cast that
 * type selects and stores its outcome in isHitting and hit.
 */
#include "combat/raycast.h"

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/physics/physics_world.h"

namespace yg {

// The offset is added in world axes, not turned with the object: (0, 1, 0) stays one unit above it
// however it faces. Only the direction follows the rotation.
Vector3 Raycast::Origin() const { return GetTransform().Position() + offset; }
Vector3 Raycast::WorldDirection() const { return GetTransform().Rotation() * direction; }

void Raycast::RaycastUpdate() {
  const PhysicsWorld& physics = GetEngine().Physics();
  const Vector3 origin = Origin();
  const Vector3 dir = WorldDirection();
  switch (type) {
    case Type::Default:
      // A zero direction casts nothing and hits nothing.
      isHitting = dir.SqrMagnitude() > 0 &&
                  physics.Raycast({origin, dir}, hit, maxDistance, mask, queryTriggerInteraction);
      break;
    case Type::Capsule:
      isHitting = dir.SqrMagnitude() > 0 && physics.CapsuleCast(origin, origin + dir * maxDistance, radius, dir, hit,
                                                                maxDistance, mask, queryTriggerInteraction);
      break;
    // None casts nothing and leaves isHitting and hit as they were.
    default:
      break;
  }
}

}  // namespace yg
