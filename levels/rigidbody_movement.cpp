/*
 * Moves a body by setting positions rather than applying forces, starting each step from where the
 * body is now, so the steps add up.
 */
#include "levels/rigidbody_movement.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

Vector3 RigidbodyMovement::Direction() const {
  const Transform& t = GetTransform();
  switch (direction) {
    case Vector3Direction::Up: return t.Up();
    case Vector3Direction::Down: return -t.Up();
    case Vector3Direction::Right: return t.Right();
    case Vector3Direction::Left: return -t.Right();
    case Vector3Direction::Forward: return t.Forward();
    case Vector3Direction::Back: return -t.Forward();
  }
  // Reached when the enum holds a number outside its list.
  return Vector3::zero;
}

void RigidbodyMovement::ManualUpdate(float delta) {
  Rigidbody* body = rigidbody.Get();
  if (!body) return;
  // The axis is that of this component's object, not the body's. At forceMultiplier 2 and delta
  // 0.02 the step is 0.04 units.
  body->MovePosition(body->Position() + Direction() * forceMultiplier * delta);
}

void RigidbodyMovement::Describe(KindBuilder<RigidbodyMovement>& k) {
  k.Base<UpdateSelectionComponent>();
  k.Field("rigidbody", &RigidbodyMovement::rigidbody);
  k.Field("forceMultiplier", &RigidbodyMovement::forceMultiplier);
  k.Field("direction", &RigidbodyMovement::direction);
}

}  // namespace yg
