#include "progression/loots_asset.h"

#include <string>

#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void LootsAsset::LootChance::Describe(KindBuilder<LootChance>& k) {
  k.Field("loot", &LootChance::loot);
  k.Field("chance", &LootChance::chance).Range(0, 100);
}

void LootsAsset::Describe(KindBuilder<LootsAsset>& k) {
  // Authored under "ID": "id" is the key that names an asset in content.
  k.Field("ID", &LootsAsset::id);
  k.Field("lootChances", &LootsAsset::lootChances);
}

std::vector<LootBaseAsset*> LootsAsset::GetLoots() {
  std::vector<LootBaseAsset*> given;
  for (size_t i = 0; i < lootChances.size(); ++i) {
    const LootChance& entry = lootChances[i];
    // Drawn for every entry, so a missing loot does not shift the draws of the entries after it.
    const float draw = GlobalRandom().Value();
    if (entry.chance < draw * 100.0f) continue;
    if (LootBaseAsset* loot = entry.loot.Get()) given.push_back(loot);
    else LogWarning("Loot table entry " + std::to_string(i) + " has no loot");
  }
  return given;
}

}  // namespace yg
