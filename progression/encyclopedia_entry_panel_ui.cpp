/*
 * Fills the encyclopedia's detail panel and slides it in or out through its horizontal offsets.
 * Hiding only moves the panel; it keeps its last entry.
 */
#include "progression/encyclopedia_entry_panel_ui.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"

namespace yg {

void EncyclopediaEntryPanelUI::SetHorizontalOffsets(float x) {
  RectTransform* rect = Owner().GetComponent<RectTransform>();
  if (!rect) return;
  const Vector2 min = rect->OffsetMin();
  const Vector2 max = rect->OffsetMax();
  // Equal offsets on both edges move the panel between 0 and 900 without changing its width.
  rect->SetOffsetMin(Vector2(x, min.y));
  rect->SetOffsetMax(Vector2(x, max.y));
}

void EncyclopediaEntryPanelUI::ShowPanel(EncyclopediaEntry* entry) {
  currentEntry = entry;
  if (entry) {
    if (preview) preview->SetSprite(entry->Preview());
    if (titleText) titleText->SetText(entry->EntryTitle());
  }
  // Runs for a null entry too: the panel then opens with the picture and title it had before.
  SetHorizontalOffsets(0.0f);
}

void EncyclopediaEntryPanelUI::HidePanel() { SetHorizontalOffsets(kHiddenOffset); }

void EncyclopediaEntryPanelUI::Describe(KindBuilder<EncyclopediaEntryPanelUI>& k) {
  k.Field("preview", &EncyclopediaEntryPanelUI::preview);
  k.Field("titleText", &EncyclopediaEntryPanelUI::titleText);
  k.Field("currentEntry", &EncyclopediaEntryPanelUI::currentEntry);
  k.Op("ShowPanel", &EncyclopediaEntryPanelUI::ShowPanel);
  k.Op("HidePanel", &EncyclopediaEntryPanelUI::HidePanel);
}

}  // namespace yg
