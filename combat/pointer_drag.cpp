/*
 * Each drag handler drops events of an inactive or non-primary pointer, then publishes position,
 * delta and dragging before raising its signal, so that signal's listeners read the values of the
 * same event.
 */
#include "combat/pointer_drag.h"

#include "platform/ui/pointer_event_data.h"

namespace yg {

void PointerDrag::ApplyEventData(PointerEventData& e) {
  Pointer::ApplyEventData(e);
  delta.SetValue(e.delta);
  dragging.SetValue(e.dragging);
}

void PointerDrag::OnBeginDrag(PointerEventData& e) {
  if (!IsActive() || !IsPrimary(e)) return;
  ApplyEventData(e);
  beginDrag.Invoke();
}

void PointerDrag::OnDrag(PointerEventData& e) {
  if (!IsActive() || !IsPrimary(e)) return;
  ApplyEventData(e);
  drag.Invoke();
}

void PointerDrag::OnEndDrag(PointerEventData& e) {
  if (!IsActive() || !IsPrimary(e)) return;
  ApplyEventData(e);
  endDrag.Invoke();
}

}  // namespace yg
