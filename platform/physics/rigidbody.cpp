#include "platform/physics/rigidbody.h"

#include "platform/engine/scene_object.h"

namespace yg {

Vector3 Rigidbody::Position() const { return GetTransform().Position(); }
Quaternion Rigidbody::Rotation() const { return GetTransform().Rotation(); }
void Rigidbody::MovePosition(const Vector3& position) { GetTransform().SetPosition(position); }
void Rigidbody::MoveRotation(const Quaternion& rotation) { GetTransform().SetRotation(rotation); }

}  // namespace yg
