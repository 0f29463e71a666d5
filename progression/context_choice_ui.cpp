/*
 * Rebuilds the mystery panel when the shared mystery ID changes. The subscription made on the
 * first run leads to UpdateText, which looks the ID up in the database, writes the title and
 * description, replaces the buttons and hands each its index and localized texts.
 */
#include "progression/context_choice_ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void ContextChoiceUI::OnFirstRun() {
  if (mysteryText) subscription_ = mysteryText->OnChanged().Subscribe([this](const std::string&) { UpdateText(); });
}

void ContextChoiceUI::OnDestroyed() {
  if (mysteryText) mysteryText->OnChanged().Unsubscribe(subscription_);
}

void ContextChoiceUI::UpdateText() {
  if (!mysteryText || mysteryText->Value().empty() || !mysteryTextDatabase) return;
  mysteryTextDatabase->Initialize();
  MysteryText* mystery = mysteryTextDatabase->GetData(mysteryText->Value());
  if (!mystery) return;
  if (title) title->SetText(mystery->Title());
  if (description) description->SetText(mystery->Description());
  if (!buttonGroup) return;
  Engine& engine = GetEngine();
  // Taken out of the group at once, so the new buttons are the group's only children.
  std::vector<SceneObject*> old;
  // Collected first, because SetParent changes the child list that this loop walks.
  for (const auto& child : buttonGroup->Children()) old.push_back(child.get());
  for (SceneObject* child : old) {
    child->SetParent(nullptr, false);
    engine.Destroy(*child);
  }
  // The old buttons are already gone here, so a missing template leaves the group empty.
  if (!actionButtonTemplate || !actionButtonTemplate->Root()) return;
  for (size_t i = 0; i < mystery->Actions.size(); ++i) {
    SceneObject& copy = engine.Instantiate(*actionButtonTemplate->Root(), buttonGroup.Get());
    ContextChoiceButtonUI* button = copy.GetComponent<ContextChoiceButtonUI>();
    if (!button) continue;
    // The position becomes the index that a press raises: the third action gets 2, which
    // ContextChoice turns into onChoice3.
    button->SetIndex(static_cast<int>(i));
    SetActionTexts(*button, mystery->Actions[i].Action, mystery->Actions[i].Outcome);
  }
}

void ContextChoiceUI::SetActionTexts(ContextChoiceButtonUI& button, const std::string& action,
                                     const std::string& outcome) {
  Engine& engine = GetEngine();
  // Checked here as well as in the setter, which saves the text lookup for a missing element.
  if (button.action) button.SetActionText(std::string(engine.Texts().Text(action)));
  if (button.outcome) button.SetOutcomeText(std::string(engine.Texts().Text(outcome)));
}

void ContextChoiceUI::Describe(KindBuilder<ContextChoiceUI>& k) {
  k.Field("title", &ContextChoiceUI::title);
  k.Field("description", &ContextChoiceUI::description);
  k.Field("buttonGroup", &ContextChoiceUI::buttonGroup);
  k.Field("actionButtonTemplate", &ContextChoiceUI::actionButtonTemplate);
  k.Field("mysteryTextDatabase", &ContextChoiceUI::mysteryTextDatabase);
  k.Field("mysteryText", &ContextChoiceUI::mysteryText);
  k.Op("UpdateText", &ContextChoiceUI::UpdateText);
}

}  // namespace yg
