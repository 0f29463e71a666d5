#include "combat/pointer_up_new.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer_event_data.h"

namespace yg {

void PointerUpNew::OnPointerUp(PointerEventData& e) {
  Engine* engine = GetEngine();
  Camera* camera = engine ? engine->GetScreen().MainCamera() : nullptr;
  if (!camera) return;  // no camera to build the ray from: the release is lost
  // An event forwarded to a 3D object carries its point in its raycast, not in its position.
  const Vector2 screen = e.pointerCurrentRaycast.IsValid() ? e.pointerCurrentRaycast.screenPosition : e.position;
  const Ray ray = camera->ScreenPointToRay(Vector3(screen.x, screen.y, 0));
  count = engine->Physics().RaycastNonAlloc(ray, hits, kMaxDistance, mask);
  // The nearest hit is what the release points at.
  SortByDistance(hits.data(), count);
  if (count > 0) {
    const RaycastHit& h = hits[0];
    const SceneObject& object = h.rigidbody ? h.rigidbody->Owner() : h.collider->Owner();
    if ((mask & (1 << object.Layer())) == 0) count = 0;
  }
  // The distance first: what follows the position can tell a hit from a miss (0).
  if (count > 0) {
    if (auto* d = targetDistance.Get()) d->SetValue(hits[0].distance);
    if (auto* v = hitPosition.Get()) v->SetValue(hits[0].collider->Owner().GetTransform().Position());
  } else {
    if (auto* d = targetDistance.Get()) d->SetValue(0);
    if (auto* v = hitPosition.Get()) v->SetValue(ray.GetPoint(1));
  }
  PointerUp::OnPointerUp(e);
}

}  // namespace yg
