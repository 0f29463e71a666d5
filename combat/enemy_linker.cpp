#include "combat/enemy_linker.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

SharedValue<int>* EnemyLinker::FindStat(const std::string& key) const {
  SharedCollectionInstance* stats = statsInstance.Get();
  return stats ? stats->Find<int>(key) : nullptr;
}

bool EnemyLinker::Require(bool present, std::string_view what) const {
  if (!present) LogError("EnemyLinker on " + Name() + ": " + std::string(what) + " missing, stats not updated further");
  return present;
}

void EnemyLinker::UpdateStats() {
  if (!Require(statsInstance.Get() != nullptr, "statsInstance")) return;
  level = FindStat(levelKey);
  health = FindStat(healthKey);
  maxHealth = FindStat(maxHealthKey);
  damage = FindStat(damageKey);

  // Each check sits where the value is first used, so a missing one stops the update at the
  // same point a failed use would, and what was set before stays set.
  auto stat = [&](const Ref<SharedValue<int>>& value, const std::string& key) {
    return Require(value.Get() != nullptr, "statistic \"" + key + "\" of statsInstance");
  };
  if (!Require(enemy.Get() != nullptr, "enemy")) return;
  if (!stat(level, levelKey)) return;
  if (!Require(enemy->health.Get() != nullptr, "health formula of " + enemy->Name())) return;
  if (!stat(maxHealth, maxHealthKey)) return;
  // The formulas take the level as a float; the result is truncated toward zero. A result
  // that no int holds (not a number, or out of range) is refused rather than converted.
  int result = 0;
  auto at = [&](const FunctionAsset& formula) {
    const float value = formula.GetData(static_cast<float>(level->Value()));
    const bool fits = std::isfinite(value) && value > -2147483648.0f && value < 2147483648.0f;
    if (fits) result = static_cast<int>(value);
    else LogError("EnemyLinker on " + Name() + ": " + formula.Name() + " gave " + std::to_string(value) +
                  ", which is no int, stats not updated further");
    return fits;
  };
  if (!at(*enemy->health)) return;
  maxHealth->SetValue(result);
  if (!stat(health, healthKey)) return;
  if (!at(*enemy->health)) return;
  health->SetValue(result);
  if (!Require(enemy->damage.Get() != nullptr, "damage formula of " + enemy->Name())) return;
  if (!stat(damage, damageKey)) return;
  if (!at(*enemy->damage)) return;
  damage->SetValue(result);
  if (!Require(loots.Get() != nullptr, "loots")) return;
  LootsAsset* table = enemy->GetLoots(level->Value());
  if (!Require(table != nullptr, "loot table for level " + std::to_string(level->Value()))) return;
  loots->ID = table->id;
}

void EnemyLinker::Describe(KindBuilder<EnemyLinker>& k) {
  k.Field("enemy", &EnemyLinker::enemy);
  k.Field("statsInstance", &EnemyLinker::statsInstance);
  k.Field("levelKey", &EnemyLinker::levelKey);
  k.Field("healthKey", &EnemyLinker::healthKey);
  k.Field("maxHealthKey", &EnemyLinker::maxHealthKey);
  k.Field("damageKey", &EnemyLinker::damageKey);
  k.Field("loots", &EnemyLinker::loots);
  k.Op("UpdateStats", &EnemyLinker::UpdateStats);
}

}  // namespace yg
