/*
 * Advances every entry of the database by one fixed amount, skipping empty references, and does
 * nothing when no database is set.
 */
#include "progression/unlock_all_entries.h"

#include "platform/reflect.h"

namespace yg {

void UnlockAllEntries::UnlockAll() {
  if (!database) return;
  for (const Ref<EncyclopediaEntry>& entry : database->Datas())
    if (entry) entry->AddProgress(kProgress);
}

void UnlockAllEntries::Describe(KindBuilder<UnlockAllEntries>& k) {
  k.Field("database", &UnlockAllEntries::database);
  k.Op("UnlockAll", &UnlockAllEntries::UnlockAll);
}

}  // namespace yg
