#pragma once
// RandomItemUI: a free item card that hands its item out through the shop popup.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/shop_buy_popup.h"
#include "skills/inventory_action.h"
#include "skills/item.h"
#include "skills/item_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class RandomItemUI : public Component {
 public:
  static constexpr std::string_view kKindName = "RandomItemUI";
  static void Describe(KindBuilder<RandomItemUI>& k);

  Ref<ItemDatabase> itemDatabase;
  Ref<InventoryAction> inventory;
  Ref<Image> image;
  Ref<Text> description;
  Signal<> OnPick;
  Ref<ShopBuyPopup> popup;
  // The ID of the item shown.
  std::string item;

  void Setup(Item* shown);
  // Setup with an item drawn from the whole database.
  void Randomize();
  // The popup offers the item for 0 with Pick as the confirmation.
  void ShowPopup();
  // Adds the item, shows a new one, raises OnPick.
  void Pick();
};

}  // namespace yg
