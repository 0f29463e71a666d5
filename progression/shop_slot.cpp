/*
 * Provides what shop slots share: displaying an offer, working out a price, taking the player's
 * gold and retiring the slot once used. SetShopSlot stores the offer and redraws it, and Pay
 * relies on CanBuy before it touches the gold.
 */
#include "progression/shop_slot.h"

#include "platform/engine/scene_object.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void ShopSlot::Click() {
  Clicked();
  onClicked.Invoke();
}

void ShopSlot::Use() {
  // Listeners run while the object is still active.
  onUsed.Invoke();
  Owner().SetActive(false);
}

void ShopSlot::SetShopSlot(const std::string& preview_, const std::string& slotName_, int price_) {
  preview = preview_;
  slotName = slotName_;
  price = price_;
  UpdateUI();
}

void ShopSlot::UpdateUI() {
  if (image) {
    image->SetSprite(preview);
    // Clears any tint the image had before the new offer.
    image->SetColor(Color::white);
  }
  if (priceText) priceText->SetText(std::to_string(price));
  if (slotNameText) slotNameText->SetText(slotName);
}

int ShopSlot::GeneratePrice() const {
  // A modifier of -5 acts like 5, passing the bounds -5 and 6. Used unchanged, it would give 5 and
  // -4, in the wrong order.
  const int spread = priceModifier < 0 ? -priceModifier : priceModifier;
  return basePrice + GlobalRandom().Range(-spread, spread + 1);
}

// Without a gold value even a cost of 0 is refused, so Pay can use playerGold once this passes.
bool ShopSlot::CanBuy(int cost) const { return playerGold && playerGold->Value() >= cost; }

bool ShopSlot::Pay(int cost, const std::string& what) {
  if (!CanBuy(cost)) {
    LogWarning("Not enough gold to buy " + what + ": price " + std::to_string(cost) + ", gold " +
               std::to_string(playerGold ? playerGold->Value() : 0) + "; nothing bought");
    return false;
  }
  // With 30 gold, a cost of 30 leaves 0, while 31 has already been refused.
  playerGold->SetValue(playerGold->Value() - cost);
  return true;
}

void ShopSlot::Describe(KindBuilder<ShopSlot>& k) {
  k.Field("image", &ShopSlot::image);
  k.Field("slotNameText", &ShopSlot::slotNameText);
  k.Field("priceText", &ShopSlot::priceText);
  k.Field("playerGold", &ShopSlot::playerGold);
  k.Field("buyPopup", &ShopSlot::buyPopup);
  k.Field("basePrice", &ShopSlot::basePrice);
  k.Field("priceModifier", &ShopSlot::priceModifier);
  k.Field("onClicked", &ShopSlot::onClicked);
  k.Field("onUsed", &ShopSlot::onUsed);
  k.Field("preview", &ShopSlot::preview);
  k.Field("slotName", &ShopSlot::slotName);
  k.Field("description", &ShopSlot::description);
  k.Field("price", &ShopSlot::price);
  k.Op("Click", &ShopSlot::Click);
  k.Op("Use", &ShopSlot::Use);
  k.Op("UpdateUI", &ShopSlot::UpdateUI);
}

}  // namespace yg
