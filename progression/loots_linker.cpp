/*
 * Turns an ID into given loot: SpawnLoots asks the database for a table, lets it roll its entries
 * and takes each result.
 */
#include "progression/loots_linker.h"

#include "platform/reflect.h"

namespace yg {

void LootsLinker::Describe(KindBuilder<LootsLinker>& k) {
  k.Field("database", &LootsLinker::database);
  k.Field("ID", &LootsLinker::ID);
  k.Op("SetID", &LootsLinker::SetID);
  k.Op("SpawnLoots", &LootsLinker::SpawnLoots);
}

void LootsLinker::OnCreated() {
  if (LootsDatabase* db = database.Get()) db->Initialize();
}

// Takes effect at the next SpawnLoots, which reads ID when called.
void LootsLinker::SetID(int value) { ID = value; }

void LootsLinker::SpawnLoots() {
  LootsDatabase* db = database.Get();
  if (!db) {
    LogWarning("LootsLinker has no database");
    return;
  }
  LootsAsset* table = db->GetData(ID);
  // Null means there was no table to fall back on, which GetData has already logged.
  if (!table) return;
  for (LootBaseAsset* loot : table->GetLoots()) loot->Take();
}

}  // namespace yg
