#pragma once
// ShopItem: one entry of the stock shop, with its price and the count left.

#include <string>
#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

// Keyed by its asset name in the shop.
class ShopItem : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "ShopItem"; }
  static void Describe(KindBuilder<ShopItem>& k);

  // Name of the mesh shown for the goods.
  std::string mesh;
  int initialPrice = 0;
  ValueRef<int> price;
  int initialCount = 0;
  ValueRef<int> count;

  // count = initialCount, then price = initialPrice; the argument is not used.
  void Reset(bool shouldTriggerEvents);
};

}  // namespace yg
