#pragma once
// ShopBuyPopup: the one confirmation popup of the shop, showing an offer and holding the
// pending confirmation.

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/image.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"

namespace yg {

template <typename T>
class KindBuilder;

class ShopBuyPopup : public Component {
 public:
  static constexpr std::string_view kKindName = "ShopBuyPopup";
  using OnConfirmed = std::function<void()>;
  static void Describe(KindBuilder<ShopBuyPopup>& k);

  Ref<Image> image;
  Ref<Text> nameText;
  Ref<Text> descriptionText;
  Ref<Text> priceText;
  // Optional: the confirm button, made not interactable while the offer cannot be bought.
  Ref<Selectable> ConfirmeButton;
  OnConfirmed onConfirmed;

  void SetupPopup(const std::string& texture, const std::string& name, const std::string& description, int price,
                  bool canBuy, OnConfirmed function);
  void Link(OnConfirmed function) { onConfirmed = std::move(function); }
  // Runs the pending confirmation, if any (the confirm button calls it).
  void Confirm();
  bool Locked() const { return ConfirmeButton && !ConfirmeButton->Interactable(); }

 protected:
  void Show(const std::string& texture, const std::string& name, const std::string& description);
};

}  // namespace yg
