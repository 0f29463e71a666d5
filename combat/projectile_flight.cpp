/*
 * Moves the object before ageing it, so the step that reaches lifetime still moves it; the
 * IsDestroying check avoids a second removal of an object already on its way out.
 */
#include "combat/projectile_flight.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"

namespace yg {

void ProjectileFlight::OnFixedStep() {
  const float dt = GetEngine().GetTime().fixedDeltaTime;
  Transform& t = GetTransform();
  t.SetPosition(t.Position() + t.Forward() * (speed * dt));
  age_ += dt;
  if (age_ >= lifetime && !Owner().IsDestroying()) GetEngine().Destroy(Owner());
}

}  // namespace yg
