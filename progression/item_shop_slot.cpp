/*
 * Draws a random item and a price whenever the slot is enabled and keeps both in shopItem, which
 * the later click and purchase read. Clicking only opens the popup and hands it a callback to Use.
 * Use takes the payment, adds the item's ID to the inventory and ends with the base slot's own
 * Use.
 */
#include "progression/item_shop_slot.h"

#include "foundation/array_utility.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void ItemShopSlot::OnEnabled() {
  if (!database) {
    LogWarning("ItemShopSlot on " + Name() + " has no database");
    return;
  }
  database->Initialize();
  Item* offered = ArrayUtility::RandomItem(database->Datas()).Get();
  const int offerPrice = GeneratePrice();
  shopItem.item = offered;
  shopItem.price = offerPrice;
  // Without an item the slot shows empty strings, and Clicked and Use return early.
  SetShopSlot(offered ? offered->Icon() : std::string(), offered ? offered->ItemName() : std::string(), offerPrice);
}

void ItemShopSlot::Clicked() {
  Item* offered = shopItem.item.Get();
  if (!buyPopup || !offered) return;
  buyPopup->SetupPopup(offered->Icon(), offered->ItemName(), offered->Description(), shopItem.price,
                       CanBuy(shopItem.price), [this] { Use(); });
}

void ItemShopSlot::Use() {
  Item* offered = shopItem.item.Get();
  // A bought slot is put away until it draws its next offer.
  if (!offered || !Owner().ActiveSelf()) return;
  // Payment comes before the inventory, so a refused one adds no item and skips the base Use.
  if (!Pay(shopItem.price, offered->ID())) return;
  if (playerInventory) playerInventory->Add(offered->ID());
  ShopSlot::Use();
}

void ItemShopSlot::ShopItemOffer::Describe(KindBuilder<ShopItemOffer>& k) {
  k.Field("item", &ShopItemOffer::item);
  k.Field("price", &ShopItemOffer::price);
}

void ItemShopSlot::Describe(KindBuilder<ItemShopSlot>& k) {
  k.Base<ShopSlot>();
  k.Field("playerInventory", &ItemShopSlot::playerInventory);
  k.Field("database", &ItemShopSlot::database);
  k.Field("shopItem", &ItemShopSlot::shopItem);
}

}  // namespace yg
