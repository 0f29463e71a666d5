/*
 * Measures movement between frames by comparing the current position with the stored one.
 */
#include "levels/transform_velocity.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void TransformVelocity::OnFrame() {
  const Vector3 position = GetTransform().Position();
  const float moved = (position - lastPosition).SqrMagnitude();
  velocity.SetValue(moved);
  // `moved` is a squared distance, so a threshold of 0.25 is passed by steps longer than 0.5
  // units.
  isMoving.SetValue(moved > threshold.Value());
  lastPosition = position;
}

void TransformVelocity::Describe(KindBuilder<TransformVelocity>& k) {
  k.Field("threshold", &TransformVelocity::threshold);
  k.Field("isMoving", &TransformVelocity::isMoving);
  k.Field("velocity", &TransformVelocity::velocity);
  k.Field("lastPosition", &TransformVelocity::lastPosition);
}

}  // namespace yg
