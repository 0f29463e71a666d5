/*
 * Shows a random item on a card and gives it to the inventory once the player confirms in the shop
 * popup. Randomize, ShowPopup and Pick share `item`, the ID of the item on the card.
 */
#include "progression/random_item_ui.h"

#include "foundation/array_utility.h"
#include "platform/reflect.h"

namespace yg {

void RandomItemUI::Setup(Item* shown) {
  if (itemDatabase) itemDatabase->Initialize();
  if (!shown) return;
  item = shown->ID();
  if (image) image->SetSprite(shown->Icon());
  if (description) description->SetText(shown->ItemName());
}

void RandomItemUI::Randomize() {
  if (!itemDatabase) return;
  Setup(ArrayUtility::RandomItem(itemDatabase->Datas()).Get());
}

void RandomItemUI::ShowPopup() {
  if (!popup || !itemDatabase) return;
  itemDatabase->Initialize();
  Item* shown = itemDatabase->Find(item);
  if (!shown) return;
  // The callback points back at this card, so the card must outlive the popup's pending
  // confirmation.
  popup->SetupPopup(shown->Icon(), shown->ItemName(), shown->Description(), 0, true, [this] { Pick(); });
}

void RandomItemUI::Pick() {
  // Add comes first because Randomize overwrites `item`; the other way round the player would
  // receive the next item.
  if (inventory) inventory->Add(item);
  Randomize();
  OnPick.Invoke();
}

void RandomItemUI::Describe(KindBuilder<RandomItemUI>& k) {
  k.Field("itemDatabase", &RandomItemUI::itemDatabase);
  k.Field("inventory", &RandomItemUI::inventory);
  k.Field("image", &RandomItemUI::image);
  k.Field("description", &RandomItemUI::description);
  k.Field("OnPick", &RandomItemUI::OnPick);
  k.Field("popup", &RandomItemUI::popup);
  k.Field("item", &RandomItemUI::item);
  k.Op("Randomize", &RandomItemUI::Randomize);
  k.Op("ShowPopup", &RandomItemUI::ShowPopup);
  k.Op("Pick", &RandomItemUI::Pick);
}

}  // namespace yg
