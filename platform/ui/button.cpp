#include "platform/ui/button.h"

#include "platform/ui/pointer_event_data.h"

namespace yg {

void Button::OnPointerClick(PointerEventData& e) {
  if (e.pointerId > 0) return;  // the primary pointer only: the left button or the first touch
  Press();
}

void Button::Press() {
  if (!IsInteractable()) return;
  onClick.Invoke();
}

}  // namespace yg
