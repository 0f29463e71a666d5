/*
 * Binds one tile to an entry and, on request, publishes that entry's title through outputId;
 * OutputId writes nothing until an entry is set.
 */
#include "progression/entry_preview_ui.h"

#include "platform/reflect.h"

namespace yg {

void EntryPreviewUI::SetPreview(EncyclopediaEntry* shown) {
  entry = shown;
  // A null entry unbinds the tile but leaves the previous icon and name on display.
  if (!shown) return;
  if (icon) icon->SetSprite(shown->Preview());
  if (entryName) entryName->SetText(shown->EntryTitle());
}

void EntryPreviewUI::OutputId() {
  if (entry) outputId.SetValue(entry->EntryTitle());
}

void EntryPreviewUI::Describe(KindBuilder<EntryPreviewUI>& k) {
  k.Field("icon", &EntryPreviewUI::icon);
  k.Field("entryName", &EntryPreviewUI::entryName);
  k.Field("outputId", &EntryPreviewUI::outputId);
  k.Field("entry", &EntryPreviewUI::entry);
  k.Op("SetPreview", &EntryPreviewUI::SetPreview);
  k.Op("OutputId", &EntryPreviewUI::OutputId);
}

}  // namespace yg
