#include "progression/progression_kinds.h"

#include "platform/reflect.h"
#include "progression/character.h"
#include "progression/character_data.h"
#include "progression/character_data_database.h"
#include "progression/character_database.h"
#include "progression/encyclopedia_entry.h"
#include "progression/encyclopedia_entry_database.h"
#include "progression/localized_text.h"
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

  // Characters and the encyclopedia: the records the save file keeps.
  types.Register<LocalizedText>("LocalizedText");
  types.Register<EncyclopediaEntry>("EncyclopediaEntry");
  types.Register<EncyclopediaEntryDatabase>("EncyclopediaEntryDatabase");
  types.Register<Character>("Character");
  types.Register<CharacterDatabase>("CharacterDatabase");
  types.Register<CharacterData>("CharacterData");
  types.Register<CharacterDataDatabase>("CharacterDataDatabase");
}

}  // namespace yg
