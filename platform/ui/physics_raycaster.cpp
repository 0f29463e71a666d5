/*
 * Casts a ray from the camera on the same object through the pointer position and appends one
 * result per collider hit, nearest first. It takes part in picking only while enabled, when it is
 * registered with the interface world.
 */
#include "platform/ui/physics_raycaster.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody.h"
#include "platform/render/camera.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_world.h"

namespace yg {

Camera* PhysicsRaycaster::EventCamera() const { return Owner().GetComponent<Camera>(); }

int PhysicsRaycaster::Raycast(const PointerEventData& e, std::vector<RaycastResult>& results) {
  Camera* camera = EventCamera();
  if (!camera || !camera->IsActiveAndEnabled()) return 0;
  const Ray ray = camera->ScreenPointToRay(Vector3(e.position.x, e.position.y, 0));
  const float maxDistance = camera->farClipPlane - camera->nearClipPlane;
  // The fixed member array is reused by each call and holds at most kMaxHits hits.
  const int n = GetEngine().Physics().RaycastNonAlloc(ray, hits_, maxDistance, eventMask);
  SortByDistance(hits_.data(), n);
  for (int i = 0; i < n; ++i) {
    const RaycastHit& h = hits_[static_cast<size_t>(i)];
    RaycastResult r;
    // Several colliders of one body report the same object, which can therefore appear more than
    // once.
    SceneObject* object = h.rigidbody ? &h.rigidbody->Owner() : &h.collider->Owner();
    r.gameObject = object;
    r.source = RaycastResult::Source::Physics;
    r.camera = camera;
    r.distance = h.distance;
    r.worldPosition = h.point;
    r.worldNormal = h.normal;
    r.screenPosition = e.position;
    // Rank within this ray, from 0, whatever `results` already held.
    r.depth = i;
    results.push_back(r);
  }
  return n;
}

void PhysicsRaycaster::OnEnabled() { GetEngine().Ui().AddRaycaster(*this); }
void PhysicsRaycaster::OnDisabled() { GetEngine().Ui().RemoveRaycaster(*this); }

}  // namespace yg
