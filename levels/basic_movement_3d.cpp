/*
 * Drives the object from named input axes once a frame, moving it and then turning it, with tuning
 * fields filled by authored content.
 */
#include "levels/basic_movement_3d.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void BasicMovement3D::OnFrame() {
  Transform& t = GetTransform();
  // Normalizing gives a diagonal the same speed as a single axis, and lifts a half-pressed axis to
  // full speed.
  const Vector3 input = Vector3(Axis("Horizontal"), Axis("Jump"), Axis("Vertical")).Normalized();
  t.Translate(t.TransformDirection(input * speed * GetEngine().GetTime().deltaTime));
  t.SetRotation(t.Rotation() * Quaternion::AngleAxis(Axis("Look") * rotationSpeed, Vector3::up));
}

void BasicMovement3D::Describe(KindBuilder<BasicMovement3D>& k) {
  k.Field("speed", &BasicMovement3D::speed);
  k.Field("rotationSpeed", &BasicMovement3D::rotationSpeed);
}

}  // namespace yg
