#include "platform/ui/rect_mask.h"

#include "platform/engine/engine.h"
#include "platform/ui/ui_world.h"

namespace yg {

void RectMask::OnEnabled() { GetEngine().Ui().NoteChange(); }
void RectMask::OnDisabled() { GetEngine().Ui().NoteChange(); }

}  // namespace yg
