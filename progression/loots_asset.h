#pragma once
// LootsAsset: one loot table, identified by an int key; each entry is rolled on its own.

#include <string_view>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"
#include "platform/object/object.h"
#include "progression/loot_base_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootsAsset : public DataAsset, public IIdentifier<int> {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "LootsAsset"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<LootsAsset>& k);

  // One entry of the table: a loot and its chance of being given, in percent.
  struct LootChance {
    Ref<LootBaseAsset> loot;
    float chance = 0;
    // Describes the record's fields; registered as the record kind "LootsAsset.LootChance".
    static void Describe(KindBuilder<LootChance>& k);
  };

  // The table's key.
  int id = 0;
  std::vector<LootChance> lootChances;

  int ID() const override { return id; }

  // Rolls every entry in order with one uniform draw r in [0, 1] from the global generator; an
  // entry is given when chance >= r * 100. Returns the given loots in table order. Entries
  // without a loot still take their draw but give nothing (logged as a warning).
  std::vector<LootBaseAsset*> GetLoots();
};

}  // namespace yg
