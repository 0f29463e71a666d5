/*
 * Pointer and selection events set three independent flags, and CurrentState derives one state
 * from them when asked. Whether the control is interactable is also worked out on each query, so a
 * change in a group above it needs no update here.
 */
#include "platform/ui/selectable.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/ui_world.h"

namespace yg {

void Selectable::SetInteractable(bool v) {
  interactable_ = v;
  if (KindIfAttached()) GetEngine().Ui().NoteChangeAt(Owner());
}

bool Selectable::IsInteractable() const {
  return interactable_ && KindIfAttached() && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

Selectable::State Selectable::CurrentState() const {
  // The order of the tests is the priority: a control that is pressed, hovered and selected at
  // once shows Pressed.
  if (!IsInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  if (hovered_) return State::Highlighted;
  if (selected_) return State::Selected;
  return State::Normal;
}

void Selectable::OnPointerEnter(PointerEventData&) { hovered_ = true; }
void Selectable::OnPointerExit(PointerEventData&) { hovered_ = false; }
void Selectable::OnPointerDown(PointerEventData& e) {
  if (!IsInteractable()) return;
  pressed_ = true;
  if (e.eventSystem) e.eventSystem->SetSelectedGameObject(&Owner(), &e);
}
// Not conditional on being interactable, so a control switched off during a press does not stay
// pressed.
void Selectable::OnPointerUp(PointerEventData&) { pressed_ = false; }
void Selectable::OnSelect(PointerEventData&) { selected_ = true; }
void Selectable::OnDeselect(PointerEventData&) { selected_ = false; }
void Selectable::OnDisabled() { hovered_ = pressed_ = selected_ = false; }

}  // namespace yg
