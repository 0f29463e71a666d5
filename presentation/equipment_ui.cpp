/*
 * Fills a card's icon and texts, passing over any target whose reference is empty. The stack count
 * has its own setter, so it can change without touching the icon or description.
 */
#include "presentation/equipment_ui.h"

#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace yg {

void EquipmentUI::Set(const std::string& iconSprite, const std::string& descriptionText) {
  if (Image* i = icon.Get()) i->SetSprite(iconSprite);
  if (Text* t = description.Get()) t->SetText(descriptionText);
}

void EquipmentUI::SetStack(const std::string& text) {
  if (Text* t = stack.Get()) t->SetText(text);
}

void EquipmentUI::Describe(KindBuilder<EquipmentUI>& k) {
  k.Field("icon", &EquipmentUI::icon);
  k.Field("description", &EquipmentUI::description);
  k.Field("stack", &EquipmentUI::stack);
  // Takes the text as an argument at the call, unlike the fields above.
  k.Call<std::string>("SetStack", [](EquipmentUI& e, std::string s) { e.SetStack(s); });
}

}  // namespace yg
