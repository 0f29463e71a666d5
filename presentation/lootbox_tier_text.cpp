/*
 * Builds a rich text list of a lootbox tier's characters and puts it into a label. UpdateUI asks
 * Lines for the text, and Lines asks ShownTier for the tier; with no such tier the label is
 * emptied.
 */
#include "presentation/lootbox_tier_text.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/reflect.h"
#include "progression/character.h"

namespace yg {

namespace {
// The clamp keeps the result within 0..255, so it fits two hex digits: 0.5 becomes 127.5, rounded
// to 128, written 80.
int Channel(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }
}  // namespace

const LootboxManager::Tier* LootboxTierText::ShownTier() const {
  const LootboxManager* box = lootbox.Get();
  if (!box || tier < 0) return nullptr;
  switch (tier) {
    case 0: return &box->common;
    case 1: return &box->rare;
    case 2: return &box->legendary;
    default: break;
  }
  // The list starts after the three named tiers, so tier 3 is tiers[0]. The pointer returned leads
  // into the lootbox and must not outlive it or a change of the list.
  const size_t i = static_cast<size_t>(tier - 3);
  return i < box->tiers.size() ? &box->tiers[i] : nullptr;
}

std::string LootboxTierText::Lines() const {
  std::string text;
  const LootboxManager::Tier* shown = ShownTier();
  if (!shown) return text;
  for (const LootboxManager::CharacterChance& entry : shown->characters) {
    const Character* character = entry.character.Get();
    if (!character) continue;
    const Color c = LootboxManager::ChanceColor(entry.chance);
    // The break goes before each line but the first, so skipped entries leave no blank lines.
    if (!text.empty()) text += '\n';
    // The chance is already in percent and is only rounded: 14.6 is shown as 15%.
    text += fmt::format("<color=#{:02x}{:02x}{:02x}>{} {}%</color>", Channel(c.r), Channel(c.g), Channel(c.b),
                        character->ID(), static_cast<int>(std::lround(entry.chance)));
  }
  return text;
}

void LootboxTierText::UpdateUI() {
  if (Text* text = label.Get()) text->SetText(Lines());
}

void LootboxTierText::Describe(KindBuilder<LootboxTierText>& k) {
  k.Field("lootbox", &LootboxTierText::lootbox);
  k.Field("tier", &LootboxTierText::tier);
  k.Field("label", &LootboxTierText::label);
  k.Op("UpdateUI", &LootboxTierText::UpdateUI);
}

}  // namespace yg
