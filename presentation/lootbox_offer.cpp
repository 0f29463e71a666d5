/*
 * Sells at a fixed price from a shared wallet. While enabled it follows the wallet, so the
 * button's state is worked out again on each change; Buy makes the same CanBuy test itself, as it
 * can also be called by wiring that bypasses the button.
 */
#include "presentation/lootbox_offer.h"

#include <fmt/format.h>

#include "platform/reflect.h"

namespace yg {

void LootboxOffer::OnEnabled() {
  if (SharedValue<int>* value = wallet.Get()) {
    subscribed_ = value;
    subscription_ = value->OnChanged().Subscribe([this](const int&) { UpdateUI(); }, /*replay=*/false);
  }
  // Runs without a wallet too: the price is still shown and the button is turned off.
  UpdateUI();
}

void LootboxOffer::OnDisabled() {
  if (SharedValue<int>* value = subscribed_.Get()) value->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

bool LootboxOffer::CanBuy() const {
  const SharedValue<int>* value = wallet.Get();
  // A negative price is refused, because subtracting it would add gold. A price of 0 needs only a
  // wallet.
  return value && price >= 0 && value->Value() >= price;
}

void LootboxOffer::Buy() {
  if (!CanBuy()) {
    LogWarning(fmt::format("Not enough gold for the lootbox: {} needed, {} banked", price,
                           wallet ? wallet->Value() : 0));
    onRefused.Invoke();
    return;
  }
  // CanBuy has shown that the wallet exists and covers the price. The gold is taken before
  // onBought is raised, so with 250 banked and a price of 100 its listeners find 150.
  wallet->SetValue(wallet->Value() - price);
  onBought.Invoke();
}

void LootboxOffer::UpdateUI() {
  if (Text* text = priceText.Get()) text->SetText(fmt::format("{}", price));
  if (Selectable* button = buyButton.Get()) button->SetInteractable(CanBuy());
}

void LootboxOffer::Describe(KindBuilder<LootboxOffer>& k) {
  k.Field("price", &LootboxOffer::price);
  k.Field("wallet", &LootboxOffer::wallet);
  k.Field("priceText", &LootboxOffer::priceText);
  k.Field("buyButton", &LootboxOffer::buyButton);
  k.Field("onBought", &LootboxOffer::onBought);
  k.Field("onRefused", &LootboxOffer::onRefused);
  k.Op("Buy", &LootboxOffer::Buy);
  k.Op("UpdateUI", &LootboxOffer::UpdateUI);
}

}  // namespace yg
