/*
 * Chooses what a merchant says. SelectDialogue keeps the lines whose condition holds, narrows them
 * to the highest weight and draws one at random; GetDialogue returns its text. PopulateDatabase
 * refills the list they draw from with the engine's dialogue assets.
 */
#include "progression/merchant_dialogue_database.h"

#include <algorithm>

#include "foundation/array_utility.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

ConditionalDialogue* MerchantDialogueDatabase::SelectDialogue() const {
  std::vector<ConditionalDialogue*> candidates;
  for (const Ref<ConditionalDialogue>& line : conditionalDialogues)
    if (line && line->ConditionMeet()) candidates.push_back(line.Get());
  if (candidates.empty()) return nullptr;
  // Seeded from a real candidate, not 0, so a set of only negative weights still has a matching
  // top. The empty check above makes front() valid.
  int top = candidates.front()->Weight();
  for (ConditionalDialogue* line : candidates) top = std::max(top, line->Weight());
  // Weight ranks lines and does not set odds: of 3, 5 and 5, only the two fives stay in the draw.
  std::erase_if(candidates, [top](ConditionalDialogue* line) { return line->Weight() != top; });
  return ArrayUtility::RandomItem(candidates);
}

std::string MerchantDialogueDatabase::GetDialogue() const {
  ConditionalDialogue* line = SelectDialogue();
  if (!line) {
    LogWarning("MerchantDialogueDatabase " + Name() + " has no line whose condition holds");
    return std::string();
  }
  return line->Dialogue();
}

void MerchantDialogueDatabase::PopulateDatabase() {
  Engine* engine = GetEngine();
  // Checked before the clear, so without an engine the existing list survives.
  if (!engine) return;
  conditionalDialogues.clear();
  for (ConditionalDialogue* line : engine->Assets().FindAll<ConditionalDialogue>()) conditionalDialogues.emplace_back(line);
}

void MerchantDialogueDatabase::Describe(KindBuilder<MerchantDialogueDatabase>& k) {
  k.Field("conditionalDialogues", &MerchantDialogueDatabase::conditionalDialogues);
  k.Op("PopulateDatabase", &MerchantDialogueDatabase::PopulateDatabase);
}

}  // namespace yg
