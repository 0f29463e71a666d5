/*
 * Builds display entries from the item and skill databases on demand and caches them by id.
 * Because a cached entry is returned before either database is consulted, its texts stay as they
 * were at the first lookup. Failed lookups are not cached, so they search and warn again each
 * time.
 */
#include "presentation/game_equipment_lookup.h"

#include "platform/reflect.h"
#include "skills/item_database.h"
#include "skills/skill_database.h"

namespace yg {

const EquipmentView* GameEquipmentLookup::FindEquipment(std::string_view id) {
  auto& views = *views_;
  // Map nodes do not move on insertion, so pointers returned earlier stay valid as entries are
  // added.
  if (auto it = views.find(id); it != views.end()) return &it->second;
  const std::string key(id);
  EquipmentView view;
  view.id = key;
  if (ItemDatabase* itemDatabase = items.Get()) {
    // Initializes the database at its first use here, before Find is called.
    if (!itemDatabase->Initialized()) itemDatabase->Initialize();
    if (const Item* item = itemDatabase->Find(key)) {
      view.name = item->ItemName();
      view.icon = item->Icon();
      view.description = item->Description();
      return &views.emplace(key, std::move(view)).first->second;
    }
  }
  if (SkillDatabase* skillDatabase = skills.Get()) {
    if (!skillDatabase->Initialized()) skillDatabase->Initialize();
    if (const SkillBase* skill = skillDatabase->Find(key)) {
      view.name = skill->SkillName();
      // Falls back to the ordinary icon when no cropped one is set.
      view.icon = skill->CroppedIcon().empty() ? skill->Icon() : skill->CroppedIcon();
      view.description = skill->Description();
      view.reloadTime = skill->reloadTime;
      return &views.emplace(key, std::move(view)).first->second;
    }
  }
  LogWarning("Database ID doesnt exist: " + key);
  return nullptr;
}

void GameEquipmentLookup::Describe(KindBuilder<GameEquipmentLookup>& k) {
  k.Base<EquipmentLookup>();
  k.Field("items", &GameEquipmentLookup::items);
  k.Field("skills", &GameEquipmentLookup::skills);
}

}  // namespace yg
