/*
 * Tells the interface world when a graphic's hit-taking or enabled state changes; a new colour is
 * stored without such a notice.
 */
#include "platform/ui/graphic.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_world.h"

namespace yg {

void Graphic::Changed() {
  if (KindIfAttached()) GetEngine().Ui().NoteChangeAt(Owner());
}
void Graphic::SetColor(Color c) { color_ = c; }
void Graphic::SetRaycastTarget(bool v) {
  raycastTarget_ = v;
  Changed();
}
void Graphic::OnEnabled() { Changed(); }
void Graphic::OnDisabled() { Changed(); }

}  // namespace yg
