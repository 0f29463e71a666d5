/*
 * Looks up an item by id and copies its icon and name into two optional widgets; OnCreated has to
 * run first, because it records which widgets are assigned.
 */
#include "presentation/new_equipement_ui.h"

#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "presentation/equipment_lookup.h"

namespace yg {

void NewEquipementUI::OnCreated() {
  hasIcon = static_cast<bool>(icon);
  hasName = static_cast<bool>(itemName);
}

void NewEquipementUI::UpdateUI(const std::string& id) {
  EquipmentLookup* database = itemDatabase.Get();
  const EquipmentView* item = database ? database->FindEquipment(id) : nullptr;
  // A missing database and an unknown id both end here, so the card keeps its earlier content.
  if (!item) return;
  if (hasIcon)
    if (Image* i = icon.Get()) i->SetSprite(item->icon);
  if (hasName)
    if (Text* t = itemName.Get()) t->SetText(item->name);
}

void NewEquipementUI::Describe(KindBuilder<NewEquipementUI>& k) {
  k.Field("itemDatabase", &NewEquipementUI::itemDatabase);
  k.Field("icon", &NewEquipementUI::icon);
  k.Field("itemName", &NewEquipementUI::itemName);
  k.Call<std::string>("UpdateUI", [](NewEquipementUI& n, std::string id) { n.UpdateUI(id); });
}

}  // namespace yg
