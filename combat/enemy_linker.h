#pragma once
// EnemyLinker: derives an enemy's hit points, damage and loot table from its level.

#include <string>
#include <string_view>

#include "combat/enemy.h"
#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "platform/reactive/shared_collection.h"
#include "platform/reactive/shared_value.h"
#include "progression/loots_linker.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "EnemyLinker";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<EnemyLinker>& k);

  Ref<Enemy> enemy;
  // The enemy's own copies of its statistics, looked up by the four keys.
  Ref<SharedCollectionInstance> statsInstance;
  std::string levelKey = "Level";
  std::string healthKey = "Health";
  std::string maxHealthKey = "MaxHealth";
  std::string damageKey = "Damage";
  // The statistics found under the keys by the last UpdateStats (none when missing).
  Ref<SharedValue<int>> level;
  Ref<SharedValue<int>> health;
  Ref<SharedValue<int>> maxHealth;
  Ref<SharedValue<int>> damage;
  // Its ID is set to the loot table of the enemy's level.
  Ref<LootsLinker> loots;

  // Looks up the four statistics, then sets, in order, maxHealth and health to the health
  // formula at the level, damage to the damage formula (each truncated toward zero), and
  // loots.ID to the id of the level's loot table. Whatever is missing when it is needed (a
  // statistic, the enemy, a formula, the loot linker or table) logs an error and ends the
  // update there; values set before keep them.
  void UpdateStats();

  void OnFirstRun() override { UpdateStats(); }

 private:
  // The statistic under `key` in statsInstance; logs an error when there is none.
  SharedValue<int>* FindStat(const std::string& key) const;
  // Logs "<what> missing" for this linker and returns false when `present` is false.
  bool Require(bool present, std::string_view what) const;
};

}  // namespace yg
