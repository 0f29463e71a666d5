/*
 * Publishes the position before raising pointerDown, so listeners read current values.
 */
#include "combat/pointer_down.h"

namespace yg {

void PointerDown::OnPointerDown(PointerEventData& e) {
  if (!IsActive() || !IsPrimary(e)) return;
  ApplyEventData(e);
  pointerDown.Invoke();
}

}  // namespace yg
