/*
 * Finds an enemy kind's loot table through its database and registers the asset's four references
 * under their field names.
 */
#include "combat/enemy.h"

#include "platform/reflect.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

LootsAsset* Enemy::GetLoots(int level) const {
  LootsDatabase* database = lootsDatabase.Get();
  if (!database) {
    LogError("Enemy " + Name() + " has no lootsDatabase");
    // EnemyLinker::UpdateStats relies on this null to stop before it reads the table's id.
    return nullptr;
  }
  return database->GetData(level);
}

void Enemy::Describe(KindBuilder<Enemy>& k) {
  k.Field("health", &Enemy::health);
  k.Field("damage", &Enemy::damage);
  k.Field("lootsDatabase", &Enemy::lootsDatabase);
  k.Field("encyclopediaEntry", &Enemy::encyclopediaEntry);
}

}  // namespace yg
