/*
 * Collects the page canvas groups once and switches between them by changing their state, without
 * deactivating any object.
 */
#include "presentation/tab_pages.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/canvas_group.h"

namespace yg {

void TabPages::OnCreated() {
  if (!canvasGroups.empty()) return;
  // Children without a canvas group are skipped, so page numbers count groups rather than
  // children.
  for (const auto& child : Owner().Children())
    if (auto* group = child->GetComponent<CanvasGroup>()) canvasGroups.emplace_back(group);
}

void TabPages::SetIndex(int index) {
  // An index outside the list, such as -1, matches no page and hides them all.
  for (size_t j = 0; j < canvasGroups.size(); ++j)
    if (CanvasGroup* group = canvasGroups[j].Get()) SetCanvasActive(*group, static_cast<int>(j) == index);
}

void TabPages::SetCanvasActive(CanvasGroup& group, bool active) {
  group.SetAlpha(active ? 1.0f : 0.0f);
  group.SetInteractable(active);
  group.SetBlocksRaycasts(active);
}

void TabPages::Describe(KindBuilder<TabPages>& k) {
  k.Field("canvasGroups", &TabPages::canvasGroups);
  k.Op("SetIndex", &TabPages::SetIndex);
}

}  // namespace yg
