/*
 * Restores an entry's count and price to their authored starting values.
 */
#include "progression/shop_item.h"

#include "platform/reflect.h"

namespace yg {

void ShopItem::Reset(bool) {
  // Shop sells from count and price, so edited initial values do not affect sales before a Reset.
  count.SetValue(initialCount);
  price.SetValue(initialPrice);
}

void ShopItem::Describe(KindBuilder<ShopItem>& k) {
  k.Field("mesh", &ShopItem::mesh);
  k.Field("initialPrice", &ShopItem::initialPrice);
  k.Field("price", &ShopItem::price);
  k.Field("initialCount", &ShopItem::initialCount);
  k.Field("count", &ShopItem::count);
  k.Op("Reset", &ShopItem::Reset);
}

}  // namespace yg
