#pragma once
// Shop: the stock shop, selling named entries from a wallet while their count lasts.

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
#include "progression/shop_item.h"

namespace yg {

template <typename T>
class KindBuilder;

class Shop : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "Shop"; }
  static void Describe(KindBuilder<Shop>& k);

  ValueRef<int> wallet;
  std::vector<Ref<ShopItem>> items;
  Signal<> onPurchased;
  Signal<> onUnableToBuy;
  // Rebuilt from `items` at each purchase: the first entry of a name wins.
  std::unordered_map<std::string, Ref<ShopItem>> selections;

  using SharedAction::Do;
  void Do(const std::string& name) override { Buy(name); }
  // Sells the entry `name` when the wallet covers its price and its count is above 0;
  // otherwise (an unknown name too) raises onUnableToBuy.
  void Buy(const std::string& name);
};

}  // namespace yg
