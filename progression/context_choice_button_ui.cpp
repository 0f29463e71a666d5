/*
 * Connects one button of the mystery panel to the shared choice event. The panel gives it an index
 * and texts, Raise sends that index to the event, and SetLock switches the Selectable on the same
 * object.
 */
#include "progression/context_choice_button_ui.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/selectable.h"

namespace yg {

void ContextChoiceButtonUI::SetActionText(const std::string& text) {
  if (action) action->SetText(text);
}

void ContextChoiceButtonUI::SetOutcomeText(const std::string& text) {
  if (outcome) outcome->SetText(text);
}

void ContextChoiceButtonUI::Raise() {
  if (choice) choice->Raise(index);
}

void ContextChoiceButtonUI::SetLock(int childIndex, bool locked) {
  // The index works as an address: a call with childIndex 1 changes only a button whose index is
  // 1.
  if (childIndex != index) return;
  if (Selectable* button = Owner().GetComponent<Selectable>()) button->SetInteractable(!locked);
}

void ContextChoiceButtonUI::Describe(KindBuilder<ContextChoiceButtonUI>& k) {
  k.Field("choice", &ContextChoiceButtonUI::choice);
  k.Field("action", &ContextChoiceButtonUI::action);
  k.Field("outcome", &ContextChoiceButtonUI::outcome);
  k.Field("index", &ContextChoiceButtonUI::index);
  k.Op("SetIndex", &ContextChoiceButtonUI::SetIndex);
  k.Op("SetActionText", &ContextChoiceButtonUI::SetActionText);
  k.Op("SetOutcomeText", &ContextChoiceButtonUI::SetOutcomeText);
  k.Op("Raise", &ContextChoiceButtonUI::Raise);
}

}  // namespace yg
