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

  // When set, a positive amount never raises appliedAsset above this value (hit points and
  // their maximum); a value already above it is left where it is. Negative amounts ignore it.
  Ref<SharedValue<int>> maximum;

  // Take(current value of defaultLoot), read at the moment of the call.
  void Take() override;
  // Adds `value` to appliedAsset (capped by maximum, see there); without an appliedAsset logs a
  // warning and gives nothing.
  void Take(int value);
};

}  // namespace yg
