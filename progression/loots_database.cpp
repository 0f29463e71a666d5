#include "progression/loots_database.h"

#include <string>

#include "platform/reflect.h"

namespace yg {

void LootsDatabase::Describe(KindBuilder<LootsDatabase>& k) { k.Field("database", &LootsDatabase::database); }

LootsAsset* LootsDatabase::GetData(const int& id) {
  Initialize();
  if (Database().contains(id)) return ScriptableDatabase::GetData(id);

  auto fallback = Database().find(0);
  if (fallback == Database().end()) {
    LogError("LootsDatabase has no loot table with ID 0 to fall back on for ID " + std::to_string(id));
    return nullptr;
  }
  LootsAsset* chosen = fallback->second;
  for (const Ref<LootsAsset>& entry : Datas()) {
    LootsAsset* table = entry.Get();
    if (table && table->ID() <= id) chosen = table;
  }
  return chosen;
}

}  // namespace yg
