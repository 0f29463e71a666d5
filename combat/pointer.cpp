#include "combat/pointer.h"

#include "platform/ui/pointer_event_data.h"

namespace yg {

bool Pointer::IsPrimary(const PointerEventData& e) { return e.pointerId == 0 || e.pointerId == -1; }

void Pointer::ApplyEventData(PointerEventData& e) {
  if (!IsActive()) return;
  const RaycastResult& r = e.pointerCurrentRaycast;
  // Over nothing the raycast has no screen position of its own: the pointer's is used.
  const Vector2 screen = r.IsValid() ? r.screenPosition : e.position;
  screenPosition.SetValue(Vector3(screen.x, screen.y, 0));
  worldPosition.SetValue(r.IsValid() ? r.worldPosition : Vector3::zero);
}

}  // namespace yg
