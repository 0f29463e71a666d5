/*
 * Writes an action's two texts into the text elements wired to it. Either element may be left
 * unset, and its setter then does nothing.
 */
#include "progression/context_choice_button.h"

#include "platform/reflect.h"

namespace yg {

void ContextChoiceButton::SetActionText(const std::string& text) {
  if (action) action->SetText(text);
}

void ContextChoiceButton::SetOutcomeText(const std::string& text) {
  if (outcome) outcome->SetText(text);
}

void ContextChoiceButton::Describe(KindBuilder<ContextChoiceButton>& k) {
  k.Field("action", &ContextChoiceButton::action);
  k.Field("outcome", &ContextChoiceButton::outcome);
  k.Op("SetActionText", &ContextChoiceButton::SetActionText);
  k.Op("SetOutcomeText", &ContextChoiceButton::SetOutcomeText);
}

}  // namespace yg
