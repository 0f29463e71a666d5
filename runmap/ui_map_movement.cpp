/*
 * Shifts the picture against the marker's last known position each frame, writing only when the
 * result differs.
 */
#include "runmap/ui_map_movement.h"

#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "runmap/ui_map.h"

namespace yg {

void UIMapMovement::OnFrame() {
  const yg::UIMap* screen = UIMap.Get();
  RectTransform* move = rectTransformMove.Get();
  if (!screen || !move) return;
  // With offset (400, 300) and the marker at (550, 700) the picture goes to (-150, -400), which
  // brings the marker back to the offset.
  Vector2 at = offset - screen->PlayerPosition();
  if (!followHorizontally) at.x = offset.x;
  // Only a real move notes the interface as changed.
  if (move->AnchoredPosition() != at) move->SetAnchoredPosition(at);
}

void UIMapMovement::Describe(KindBuilder<UIMapMovement>& k) {
  k.Field("UIMap", &UIMapMovement::UIMap);
  k.Field("rectTransformMove", &UIMapMovement::rectTransformMove);
  k.Field("offset", &UIMapMovement::offset);
  k.Field("followHorizontally", &UIMapMovement::followHorizontally);
}

}  // namespace yg
