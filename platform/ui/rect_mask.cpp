/*
 * Notes a change at the mask's object whenever the mask is enabled or disabled.
 */
#include "platform/ui/rect_mask.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_world.h"

namespace yg {

void RectMask::OnEnabled() { GetEngine().Ui().NoteChangeAt(Owner()); }
void RectMask::OnDisabled() { GetEngine().Ui().NoteChangeAt(Owner()); }

}  // namespace yg
