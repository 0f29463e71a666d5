/*
 * Aims by casting a capsule and turning the object toward the nearest hit. The cast direction is
 * local to the object, so each turn also steers the next cast.
 */
#include "combat/raycast_auto_aim.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/engine/transform.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"

namespace yg {

void RaycastAutoAim::RaycastUpdate() {
  const Vector3 origin = Origin();
  const Vector3 dir = WorldDirection();
  // A zero direction gives nothing to sweep along and counts as no hit.
  count = dir.SqrMagnitude() > 0
              ? GetEngine().Physics().CapsuleCastNonAlloc(origin, origin + dir * maxDistance, radius, dir, hits,
                                                         maxDistance, mask, queryTriggerInteraction)
              : 0;
  // A miss keeps the last rotation and the last hit.
  if (count == 0) return;
  // The nearest object inside the capsule is the one aimed at.
  SortByDistance(hits.data(), count);
  hit = hits[0];
  Transform& self = GetTransform();
  const Vector3 to = (hit.collider->Owner().GetTransform().Position() - self.Position()).Normalized();
  // An object at this very position gives no direction to look along, so the rotation stays.
  if (to.SqrMagnitude() > 0) self.SetRotation(Quaternion::LookRotation(to));
}

// The cast comes first, so that target copies the facing it has just set.
void RaycastAutoAim::AutoAim(SceneObject* target) {
  RaycastUpdate();
  if (target) target->GetTransform().SetRotation(Quaternion::LookRotation(GetTransform().Forward()));
}

}  // namespace yg
