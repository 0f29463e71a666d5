/*
 * Deals random items to the cards by drawing from a working copy of the database list and removing
 * each draw, so the database's own list stays whole.
 */
#include "progression/item_giver_ui.h"

#include <algorithm>

#include "foundation/array_utility.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void ItemGiverUI::GiveItems() {
  if (!itemDatabase) return;
  availableItems = itemDatabase->Datas();
  for (Ref<RandomItemUI>& card : itemUIs) {
    if (availableItems.empty()) throw std::runtime_error("RandomItem() Error");
    const int index = GlobalRandom().Range(0, static_cast<int>(availableItems.size()));
    // Taken before the erase, which shifts later items down into this index.
    item = availableItems[static_cast<size_t>(index)];
    availableItems.erase(availableItems.begin() + index);
    // A null card still uses up a draw: with three items and a null second card, the third card
    // gets the one item left.
    if (card) card->Setup(item.Get());
  }
}

void ItemGiverUI::Describe(KindBuilder<ItemGiverUI>& k) {
  k.Field("itemDatabase", &ItemGiverUI::itemDatabase);
  k.Field("itemUIs", &ItemGiverUI::itemUIs);
  k.Field("item", &ItemGiverUI::item);
  k.Field("availableItems", &ItemGiverUI::availableItems);
  k.Op("GiveItems", &ItemGiverUI::GiveItems);
}

}  // namespace yg
