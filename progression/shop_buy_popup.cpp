#include "progression/shop_buy_popup.h"

#include "platform/reflect.h"

namespace yg {

void ShopBuyPopup::Show(const std::string& texture, const std::string& name, const std::string& description) {
  if (image) image->SetSprite(texture);
  if (nameText) nameText->SetText(name);
  if (descriptionText) descriptionText->SetText(description);
}

void ShopBuyPopup::SetupPopup(const std::string& texture, const std::string& name, const std::string& description,
                              int price, bool canBuy, OnConfirmed function) {
  Show(texture, name, description);
  if (priceText) priceText->SetText(std::to_string(price));
  if (ConfirmeButton) ConfirmeButton->SetInteractable(canBuy);
  Link(std::move(function));
}

void ShopBuyPopup::Confirm() {
  // Copied first: the confirmation may set the popup up again.
  if (OnConfirmed pending = onConfirmed) pending();
}

void ShopBuyPopup::Describe(KindBuilder<ShopBuyPopup>& k) {
  k.Field("image", &ShopBuyPopup::image);
  k.Field("nameText", &ShopBuyPopup::nameText);
  k.Field("descriptionText", &ShopBuyPopup::descriptionText);
  k.Field("priceText", &ShopBuyPopup::priceText);
  k.Field("ConfirmeButton", &ShopBuyPopup::ConfirmeButton);
  k.Op("Confirm", &ShopBuyPopup::Confirm);
}

}  // namespace yg
