/*
 * Sells one unit of a named entry, moving its price out of the wallet, and reports the outcome
 * through one of two signals.
 */
#include "progression/shop.h"

#include "platform/reflect.h"

namespace yg {

void Shop::Buy(const std::string& name) {
  selections.clear();
  for (const Ref<ShopItem>& entry : items)
    if (entry) selections.try_emplace(entry->Name(), entry);
  auto it = selections.find(name);
  ShopItem* entry = it == selections.end() ? nullptr : it->second.Get();
  if (!entry) {
    LogWarning("Shop " + Name() + " has no entry " + name);
    onUnableToBuy.Invoke();
    return;
  }
  const int cost = entry->price.Value();
  // A wallet of 10 covers a price of 10 and ends at 0.
  if (cost <= wallet.Value() && entry->count.Value() > 0) {
    wallet.SetValue(wallet.Value() - cost);
    entry->count.SetValue(entry->count.Value() - 1);
    // Raised last, so listeners see the wallet and the count already lowered.
    onPurchased.Invoke();
    return;
  }
  onUnableToBuy.Invoke();
}

void Shop::Describe(KindBuilder<Shop>& k) {
  k.Field("wallet", &Shop::wallet);
  k.Field("items", &Shop::items);
  k.Field("onPurchased", &Shop::onPurchased);
  k.Field("onUnableToBuy", &Shop::onUnableToBuy);
  k.Op("Buy", &Shop::Buy);
}

}  // namespace yg
