#include "progression/progression_kinds.h"

#include "platform/reflect.h"
#include "progression/int_loot.h"
#include "progression/loot_base_asset.h"
#include "progression/loots_asset.h"
#include "progression/loots_database.h"
#include "progression/loots_linker.h"
#include "progression/skill_loot.h"

namespace yg {

void RegisterProgressionKinds(TypeRegistry& types) {
  // Loot tables. LootBaseAsset is abstract; it is registered so that table entries can refer to
  // any loot.
  types.Register<LootBaseAsset>("LootBaseAsset");
  types.Register<IntLoot>("IntLoot");
  types.Register<SkillLoot>("SkillLoot");
  types.Register<LootsAsset::LootChance>("LootsAsset.LootChance");
  types.Register<LootsAsset>("LootsAsset");
  types.Register<LootsDatabase>("LootsDatabase");
  types.Register<LootsLinker>("LootsLinker");
}

}  // namespace yg
