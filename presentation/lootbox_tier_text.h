#pragma once
// LootboxTierText: the characters of one of the lootbox's tiers with their chances, one line
// each ("Bjorn 15%"), every line in the colour of its chance.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui.h"
#include "progression/lootbox_manager.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootboxTierText : public Component {
 public:
  static constexpr std::string_view kKindName = "LootboxTierText";
  static void Describe(KindBuilder<LootboxTierText>& k);

  Ref<LootboxManager> lootbox;
  // 0 common, 1 rare, 2 legendary, 3 and on: the entries of the lootbox's list of tiers.
  int tier = 0;
  Ref<Text> label;

  const LootboxManager::Tier* ShownTier() const;
  // The label's rich text.
  std::string Lines() const;
  void UpdateUI();
  void OnFirstRun() override { UpdateUI(); }
};

}  // namespace yg
