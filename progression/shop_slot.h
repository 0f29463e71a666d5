#pragma once
// ShopSlot: one offer of the merchant's shop, with its random price; base of the skill, item
// and health slots.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/shop_buy_popup.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShopSlot : public Component {
 public:
  static constexpr std::string_view kKindName = "ShopSlot";
  static void Describe(KindBuilder<ShopSlot>& k);

  Ref<Image> image;
  Ref<Text> slotNameText;
  Ref<Text> priceText;
  Ref<SharedValue<int>> playerGold;
  Ref<ShopBuyPopup> buyPopup;
  int basePrice = 20;
  int priceModifier = 0;
  Signal<> onClicked;
  Signal<> onUsed;
  std::string preview;
  std::string slotName;
  std::string description;
  int price = 0;

  virtual void Clicked() {}
  // Clicked(), then onClicked (the slot's button calls it).
  void Click();
  // onUsed, then the slot's object is deactivated.
  virtual void Use();
  void SetShopSlot(const std::string& preview, const std::string& slotName, int price);
  void UpdateUI();
  // basePrice plus a uniform integer in -priceModifier..+priceModifier.
  int GeneratePrice() const;
  // Whether playerGold covers `cost`.
  bool CanBuy(int cost) const;

 protected:
  // Takes `cost` from playerGold. When the gold does not cover it, takes nothing, logs a
  // warning naming `what` and returns false: the purchase is refused whatever let it through.
  bool Pay(int cost, const std::string& what);
};

}  // namespace yg
