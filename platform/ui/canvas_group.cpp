/*
 * Setters store a group's state and, when attached, report the change to the interface world so
 * canvases above can rebuild; the walk upwards answers whether an object may be interacted with.
 */
#include "platform/ui/canvas_group.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/ui_world.h"

namespace yg {

void CanvasGroup::Changed() {
  if (KindIfAttached()) GetEngine().Ui().NoteChangeAt(Owner(), canvases_);
}
void CanvasGroup::SetAlpha(float alpha) {
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  if (alpha == alpha_) return;
  alpha_ = alpha;
  Changed();
}
void CanvasGroup::SetInteractable(bool v) {
  if (interactable_ == v) return;
  interactable_ = v;
  Changed();
}
void CanvasGroup::SetBlocksRaycasts(bool v) {
  if (blocksRaycasts_ == v) return;
  blocksRaycasts_ = v;
  Changed();
}
void CanvasGroup::SetIgnoreParentGroups(bool v) {
  ignoreParentGroups_ = v;
  Changed();
}

// The nearest group that forbids interaction decides, unless a nearer one ignores its parents and
// ends the search. Disabled groups are skipped, and no groups means allowed.
bool GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->Parent()) {
    const CanvasGroup* g = o->GetComponent<CanvasGroup>();
    if (!g || !g->IsActiveAndEnabled()) continue;
    if (!g->Interactable()) return false;
    if (g->IgnoreParentGroups()) return true;
  }
  return true;
}

}  // namespace yg
