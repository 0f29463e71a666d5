#pragma once
// SkillLoot: loot that equips a skill by writing its ID to the equipped-skill value.

#include <string>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "progression/loot_asset.h"

namespace yg {

// The skill is any data asset identified by a string ID (IIdentifier<std::string>), which is
// what skills are; its ID is what gets equipped.
class SkillLoot : public LootAsset<SharedValue<std::string>, DataAsset> {
 public:
  using LootAsset::LootAsset;
  std::string_view KindName() const override { return "SkillLoot"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SkillLoot>& k);

  // Take(defaultLoot).
  void Take() override;
  // Sets appliedAsset to the skill's ID, replacing whatever was equipped. A missing skill, a
  // data asset without a string ID or a missing appliedAsset logs a warning and changes nothing.
  void Take(DataAsset* skillAsset);
};

}  // namespace yg
