/*
 * Relays each event synchronously and looks the forwarder up every time instead of keeping a
 * pointer, so a forwarder that is replaced or destroyed needs no notice here.
 */
#include "combat/ray_cast_router.h"

#include "combat/raycast_forwarder.h"

namespace yg {

void RayCastRouter::OnPointerDown(PointerEventData& e) {
  if (RaycastForwarder* f = RaycastForwarder::Instance()) f->notifyPointerDown(e);
}
void RayCastRouter::OnPointerUp(PointerEventData& e) {
  if (RaycastForwarder* f = RaycastForwarder::Instance()) f->notifyPointerUp(e);
}
void RayCastRouter::OnDrag(PointerEventData& e) {
  if (RaycastForwarder* f = RaycastForwarder::Instance()) f->notifyPointerDrag(e);
}

}  // namespace yg
