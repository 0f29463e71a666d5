#pragma once
// ItemShopSlot: offers a random item; buying it adds one copy to the inventory.

#include <string_view>

#include "progression/shop_slot.h"
#include "skills/inventory_action.h"
#include "skills/item.h"
#include "skills/item_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemShopSlot : public ShopSlot {
 public:
  static constexpr std::string_view kKindName = "ItemShopSlot";
  static void Describe(KindBuilder<ItemShopSlot>& k);

  struct ShopItemOffer {
    static void Describe(KindBuilder<ShopItemOffer>& k);
    Ref<Item> item;
    int price = 0;
  };

  Ref<InventoryAction> playerInventory;
  Ref<ItemDatabase> database;
  ShopItemOffer shopItem;

  void Clicked() override;
  // Adds the item and takes the price, then the base Use; refused without the gold.
  void Use() override;

  void OnEnabled() override;
};

}  // namespace yg
