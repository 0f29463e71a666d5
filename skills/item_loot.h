#pragma once
// ItemLoot: loot that puts an item into the inventory through its InventoryAction.

#include <string_view>

#include "progression/loot_asset.h"
#include "skills/inventory_action.h"
#include "skills/item.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemLoot : public LootAsset<InventoryAction, Item> {
 public:
  using LootAsset::LootAsset;
  std::string_view KindName() const override { return "ItemLoot"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ItemLoot>& k);

  // Take(defaultLoot).
  void Take() override;
  // Adds one copy of `item`. A missing item or appliedAsset logs a warning and gives nothing.
  void Take(Item* item);
};

}  // namespace yg
