#pragma once
// ItemGiverUI: deals distinct random items to a row of free item cards.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "progression/random_item_ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemGiverUI : public Component {
 public:
  static constexpr std::string_view kKindName = "ItemGiverUI";
  static void Describe(KindBuilder<ItemGiverUI>& k);

  Ref<ItemDatabase> itemDatabase;
  std::vector<Ref<RandomItemUI>> itemUIs;
  // The last item handed to a card.
  Ref<Item> item;
  std::vector<Ref<Item>> availableItems;

  // Each card, in order, gets an item drawn from those not dealt yet. Throws the random
  // selection's error once the items run out (the cards dealt before keep theirs).
  void GiveItems();
};

}  // namespace yg
