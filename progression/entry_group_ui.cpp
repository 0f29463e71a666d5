/*
 * Rebuilds the tile list from the database: the old tiles go first, then each non-null entry gets
 * a copy of the template under this component's object, bound to it with SetPreview.
 */
#include "progression/entry_group_ui.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void EntryGroupUI::UpdateUI() {
  Engine& engine = GetEngine();
  for (Ref<EntryPreviewUI>& tile : entries)
    if (tile) engine.Destroy(tile->Owner());
  // Cleared before the checks below, so a missing database or template leaves an empty list
  // instead of references to destroyed tiles.
  entries.clear();
  if (!database || !previewTemplate || !previewTemplate->Root()) return;
  for (const Ref<EncyclopediaEntry>& entry : database->Datas()) {
    if (!entry) continue;
    SceneObject& copy = engine.Instantiate(*previewTemplate->Root(), &Owner());
    EntryPreviewUI* tile = copy.GetComponent<EntryPreviewUI>();
    if (!tile) continue;
    tile->SetPreview(entry.Get());
    entries.emplace_back(tile);
  }
}

void EntryGroupUI::Describe(KindBuilder<EntryGroupUI>& k) {
  k.Field("database", &EntryGroupUI::database);
  k.Field("previewTemplate", &EntryGroupUI::previewTemplate);
  k.Op("UpdateUI", &EntryGroupUI::UpdateUI);
}

}  // namespace yg
