/*
 * Relays a pointer event to 3D objects through one registered forwarder. findColliders gathers the
 * hits of one raycaster at a time into a shared list, and sendRayCast delivers the newly added
 * part before the next raycaster casts.
 */
#include "combat/raycast_forwarder.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/event_system.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/physics_raycaster.h"
#include "platform/ui/ui_world.h"

namespace yg {

namespace {
// The single forwarder is reachable from anywhere; a handle, so it reads as none once gone.
Ref<RaycastForwarder>& TheForwarder() {
  static thread_local Ref<RaycastForwarder> instance;
  return instance;
}
}  // namespace

RaycastForwarder* RaycastForwarder::Instance() { return TheForwarder().Get(); }

void RaycastForwarder::OnCreated() {
  RaycastForwarder* live = TheForwarder().Get();
  // A duplicate leaves without registering, so the first forwarder stays the one Instance returns.
  if (live && live != this) {
    GetEngine().Destroy(Owner());
    return;
  }
  TheForwarder() = this;
}

void RaycastForwarder::OnDestroyed() {
  // A duplicate being destroyed must not unregister the live forwarder.
  if (TheForwarder().Get() == this) TheForwarder() = nullptr;
}

void RaycastForwarder::findColliders(PointerEventData& e, PointerEventType type) {
  rayCast3D.clear();
  for (PhysicsRaycaster* r : GetEngine().Ui().Raycasters())
    if (r->IsActiveAndEnabled()) rayCast3D.push_back(r);
  for (size_t i = 0; i < rayCast3D.size(); ++i) {
    // If the first raycaster found 3 hits and the second adds 2, the second pass starts at 3 and
    // sends entries 3 and 4.
    const size_t from = rayCast3DResult.size();
    rayCast3D[i]->Raycast(e, rayCast3DResult);
    // Each hit is sent once: what earlier raycasters found was sent already.
    sendRayCast(type, from);
  }
  rayCast3DResult.clear();
}

void RaycastForwarder::sendRayCast(PointerEventType type, size_t from) {
  for (size_t i = from; i < rayCast3DResult.size(); ++i) {
    SceneObject* object = rayCast3DResult[i].gameObject.Get();
    // A handler run for an earlier hit may have destroyed this object.
    if (!object) continue;
    // Built anew for each hit and given only the event system and the raycast: receivers must take
    // the point from the raycast, as the original event's position and delta are not passed on.
    PointerEventData fresh;
    fresh.eventSystem = GetEngine().Ui().Current();
    fresh.pointerCurrentRaycast = rayCast3DResult[i];
    switch (type) {
      case PointerEventType::Up: Execute(*object, fresh, &PointerUpHandler::OnPointerUp); break;
      case PointerEventType::Down: Execute(*object, fresh, &PointerDownHandler::OnPointerDown); break;
      case PointerEventType::Drag: Execute(*object, fresh, &DragHandler::OnDrag); break;
    }
  }
}

}  // namespace yg
