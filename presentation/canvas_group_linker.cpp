/*
 * Applies one alpha to a canvas group and derives its interaction flags from it.
 */
#include "presentation/canvas_group_linker.h"

#include "platform/reflect.h"
#include "platform/ui/canvas_group.h"

namespace yg {

void CanvasGroupLinker::SetAlpha(float alpha) {
  // Stored before the group is checked, so Alpha() reports the last request even without a group.
  alpha_ = alpha;
  CanvasGroup* group = canvasGroup.Get();
  if (!group) return;
  group->SetAlpha(alpha);
  if (autoInteract) group->SetInteractable(alpha > 0);
  if (autoBlock) group->SetBlocksRaycasts(alpha > 0);
}

void CanvasGroupLinker::Describe(KindBuilder<CanvasGroupLinker>& k) {
  k.Field("canvasGroup", &CanvasGroupLinker::canvasGroup);
  k.Field("autoInteract", &CanvasGroupLinker::autoInteract);
  k.Field("autoBlock", &CanvasGroupLinker::autoBlock);
  // Writing the property only stores the number; the group itself is changed by SetAlpha.
  k.Property<float>(
      "alpha", [](const CanvasGroupLinker& l) { return l.Alpha(); }, [](CanvasGroupLinker& l, float a) { l.alpha_ = a; });
  k.Op("SetAlpha", &CanvasGroupLinker::SetAlpha);
}

}  // namespace yg
