/*
 * Reads and writes the pose directly through the object's transform, keeping no motion state here,
 * and on enabling or disabling makes the physics world look up attached bodies again in its next
 * step.
 */
#include "platform/physics/rigidbody.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/physics_world.h"

namespace yg {

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::MovePosition(const Vector3& position) { GetTransform().SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }
void Rigidbody::OnEnabled() { GetEngine().Physics().NoteBodiesChanged(); }
void Rigidbody::OnDisabled() { GetEngine().Physics().NoteBodiesChanged(); }

}  // namespace yg
