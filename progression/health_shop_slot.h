#pragma once
// HealthShopSlot: sells health again and again at a rising price.

#include <string>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "progression/localized_text.h"
#include "progression/shop_slot.h"

namespace yg {

template <typename T>
class KindBuilder;

class HealthShopSlot : public ShopSlot {
 public:
  static constexpr std::string_view kKindName = "HealthShopSlot";
  static void Describe(KindBuilder<HealthShopSlot>& k);

  std::string healthSlotSprite;
  Ref<SharedValue<int>> playerHealth;
  int healthGain = 0;
  int priceAugmentation = 0;
  LocalizedText title;
  LocalizedText healthDescription;

  void Clicked() override;
  // Heals, takes the price and raises it; the slot stays. Refused without the gold.
  void Use() override;
  // price = basePrice.
  void RefreshPrice();

  void OnFirstRun() override;
};

}  // namespace yg
