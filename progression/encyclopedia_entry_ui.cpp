/*
 * Puts the entry's picture on the object's own Image each time it is enabled, and passes the entry
 * to OnClicked on a click.
 */
#include "progression/encyclopedia_entry_ui.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/image.h"

namespace yg {

void EncyclopediaEntryUI::OnEnabled() {
  if (Image* image = Owner().GetComponent<Image>(); image && entry) image->SetSprite(entry->Preview());
}

// A click is announced even when no entry is set, so listeners must accept null.
void EncyclopediaEntryUI::OnPointerClick(PointerEventData&) { OnClicked.Invoke(entry.Get()); }

void EncyclopediaEntryUI::Describe(KindBuilder<EncyclopediaEntryUI>& k) {
  k.Field("entry", &EncyclopediaEntryUI::entry);
  k.Field("entryPanel", &EncyclopediaEntryUI::entryPanel);
  k.Field("OnClicked", &EncyclopediaEntryUI::OnClicked);
  k.Op("ShowEntry", &EncyclopediaEntryUI::ShowEntry);
}

}  // namespace yg
