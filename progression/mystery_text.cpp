/*
 * Turns a mystery room's stored keys into display text and keeps its action list at the authored
 * size.
 */
#include "progression/mystery_text.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string MysteryText::Localize(const std::string& key) const {
  // Tested before the engine, so an unset key gives the placeholder even without one.
  if (key.empty() || key == "[]") return std::string(Localization::kWip);
  if (const Engine* engine = GetEngine()) return std::string(engine->Texts().Text(key));
  return key;
}

std::string MysteryText::Title() const { return Localize(title); }
std::string MysteryText::Description() const { return Localize(description); }

// Clamped before the cast, since -1 as size_t would ask for a huge vector. Going from 3 to 2 drops
// the last action.
void MysteryText::UpdateArray() { Actions.resize(static_cast<size_t>(std::max(0, numberOfActions))); }

void MysteryText::OnEnabled() {
  // A list that already has entries keeps them, even when its length differs from numberOfActions.
  if (Actions.empty()) UpdateArray();
}

void MysteryText::Describe(KindBuilder<MysteryText>& k) {
  // Authored as "ID" ("id" names the asset).
  k.Field("ID", &MysteryText::id);
  k.Field("title", &MysteryText::title);
  k.Field("description", &MysteryText::description);
  k.Field("numberOfActions", &MysteryText::numberOfActions).Range(0, 64);
  k.Field("Actions", &MysteryText::Actions);
  k.Field("DevDescription", &MysteryText::DevDescription);
  k.Op("UpdateArray", &MysteryText::UpdateArray);
}

}  // namespace yg
