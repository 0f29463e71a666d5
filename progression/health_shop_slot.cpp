/*
 * Sells a repeatable health gain. OnFirstRun sets up the slot with a generated price, Clicked
 * passes the offer to the popup with Use as its callback, and Use pays, heals and prepares the
 * next price.
 */
#include "progression/health_shop_slot.h"

#include "platform/reflect.h"

namespace yg {

void HealthShopSlot::OnFirstRun() { SetShopSlot(healthSlotSprite, title.Text(&GetEngine()), GeneratePrice()); }

void HealthShopSlot::Clicked() {
  if (!buyPopup) return;
  buyPopup->SetupPopup(healthSlotSprite, "Health", healthDescription.Text(&GetEngine()), price, CanBuy(price),
                       [this] { Use(); });
}

void HealthShopSlot::Use() {
  // Payment comes first, so a refusal leaves both health and price unchanged.
  if (!Pay(price, "Health")) return;
  if (playerHealth) playerHealth->SetValue(playerHealth->Value() + healthGain);
  // Raised only after paying: at price 10 with an augmentation of 5, this purchase costs 10 and
  // the next 15.
  price += priceAugmentation;
  onUsed.Invoke();
  UpdateUI();
}

void HealthShopSlot::RefreshPrice() {
  price = basePrice;
  UpdateUI();
}

void HealthShopSlot::Describe(KindBuilder<HealthShopSlot>& k) {
  k.Base<ShopSlot>();
  k.Field("healthSlotSprite", &HealthShopSlot::healthSlotSprite);
  k.Field("playerHealth", &HealthShopSlot::playerHealth);
  k.Field("healthGain", &HealthShopSlot::healthGain);
  k.Field("priceAugmentation", &HealthShopSlot::priceAugmentation);
  k.Field("title", &HealthShopSlot::title);
  k.Field("healthDescription", &HealthShopSlot::healthDescription);
  k.Op("RefreshPrice", &HealthShopSlot::RefreshPrice);
}

}  // namespace yg
