/*
 * Picks a loot table by key, with a fallback when no table has exactly that key.
 */
#include "progression/loots_database.h"

#include <string>

#include "platform/reflect.h"

namespace yg {

void LootsDatabase::Describe(KindBuilder<LootsDatabase>& k) { k.Field("database", &LootsDatabase::database); }

LootsAsset* LootsDatabase::GetData(const int& id) {
  // One build per request, so each repeated ID is reported once.
  Initialize();
  if (LootsAsset* exact = Find(id)) return exact;

  LootsAsset* chosen = Find(0);
  if (chosen == nullptr) {
    LogError("LootsDatabase has no loot table with ID 0 to fall back on for ID " + std::to_string(id));
    return nullptr;
  }
  for (const Ref<LootsAsset>& entry : Datas()) {
    LootsAsset* table = entry.Get();
    // Later matches replace earlier ones without comparing IDs, so list order matters: for ID 7,
    // tables listed 0, 5, 10 give 5, but 0, 5, 3 give 3.
    if (table && table->ID() <= id) chosen = table;
  }
  return chosen;
}

}  // namespace yg
