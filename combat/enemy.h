#pragma once
// Enemy: one kind of enemy: the formulas that turn its level into hit points and damage, and
// its loot tables by level.

#include <string_view>

#include "foundation/function_asset.h"
#include "platform/engine/data_asset.h"
#include "platform/object/object.h"
#include "progression/loots_database.h"

namespace yg {

class EncyclopediaEntry;

template <typename T>
class KindBuilder;

class Enemy : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Enemy"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<Enemy>& k);

  // Level to hit points.
  Ref<FunctionAsset> health;
  // Level to the damage of one hit.
  Ref<FunctionAsset> damage;
  // The loot tables of this kind of enemy, keyed by level.
  Ref<LootsDatabase> lootsDatabase;
  // Its page in the encyclopedia, which defeats of this kind fill.
  Ref<EncyclopediaEntry> encyclopediaEntry;

  // The loot table for `level` (see LootsDatabase::GetData); nullptr, with an error logged,
  // when no database is set.
  LootsAsset* GetLoots(int level) const;
};

}  // namespace yg
