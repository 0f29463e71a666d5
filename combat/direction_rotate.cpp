#include "combat/direction_rotate.h"

#include "platform/engine/transform.h"
#include "platform/reflect.h"

namespace yg {

void DirectionRotate::Rotate(Vector2 v) {
  float angle = Vector2::SignedAngle(Vector2::up, v);
  // The cross product of up and straight down is -0, which atan2 reads as -180.
  if (angle <= -180.0f) angle = 180.0f;
  GetTransform().SetLocalEulerAngles(Vector3(0, 0, angle + 90.0f));
}

void DirectionRotate::Describe(KindBuilder<DirectionRotate>& k) { k.Op("Rotate", &DirectionRotate::Rotate); }

}  // namespace yg
