#pragma once
// IntLoot: loot that adds an amount to a shared int (gold, experience, ...).

#include <string_view>

#include "platform/reactive/shared_value.h"
#include "platform/reactive/value_ref.h"
#include "progression/loot_asset.h"

namespace yg {

class IntLoot : public LootAsset<SharedValue<int>, ValueRef<int>> {
 public:
  using LootAsset::LootAsset;
  std::string_view KindName() const override { return "IntLoot"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<IntLoot>& k);

  // Take(current value of defaultLoot), read at the moment of the call.
  void Take() override;
  // Adds `value` to appliedAsset; without an appliedAsset logs a warning and gives nothing.
  void Take(int value);
};

}  // namespace yg
