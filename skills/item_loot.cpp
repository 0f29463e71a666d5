/*
 * Hands an item to the InventoryAction in appliedAsset; the form without an argument passes
 * defaultLoot on, so both share the same two checks.
 */
#include "skills/item_loot.h"

#include "platform/reflect.h"

namespace yg {

void ItemLoot::Describe(KindBuilder<ItemLoot>& k) {
  DescribeLootFields<ItemLoot>(k);
  // The cast picks the overload that takes an item.
  k.Op("Take", static_cast<void (ItemLoot::*)(Item*)>(&ItemLoot::Take));
}

void ItemLoot::Take() { Take(defaultLoot.Get()); }

void ItemLoot::Take(Item* item) {
  InventoryAction* action = appliedAsset.Get();
  if (!action) {
    LogWarning("ItemLoot has no appliedAsset to add to");
    return;
  }
  if (!item) {
    LogWarning("ItemLoot has no item");
    return;
  }
  action->Add(item);
}

}  // namespace yg
