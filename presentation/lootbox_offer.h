#pragma once
// LootboxOffer: the price of a lootbox and its purchase from a wallet (the gold banked over the
// runs). Buying takes the price and raises onBought (the wiring names the character and opens
// the lootbox); without the gold it takes nothing, logs a warning and raises onRefused. The buy
// button is made not interactable while the wallet does not cover the price.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootboxOffer : public Component {
 public:
  static constexpr std::string_view kKindName = "LootboxOffer";
  static void Describe(KindBuilder<LootboxOffer>& k);
  LootboxOffer() = default;
  LootboxOffer(const LootboxOffer& other)
      : Component(other),
        price(other.price),
        wallet(other.wallet),
        priceText(other.priceText),
        buyButton(other.buyButton),
        onBought(other.onBought),
        onRefused(other.onRefused) {}

  int price = 100;
  Ref<SharedValue<int>> wallet;
  Ref<Text> priceText;
  Ref<Selectable> buyButton;
  Signal<> onBought;
  Signal<> onRefused;

  bool CanBuy() const;
  void Buy();
  // The price text and the button's state.
  void UpdateUI();

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  Ref<SharedValue<int>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
