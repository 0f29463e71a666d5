/*
 * Draws a straight interface line as a single image rectangle, since a box that is centred, turned
 * and stretched needs only its two end points.
 */
#include "runmap/ui_drawing.h"

#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/math/det_math.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"

namespace yg {

SceneObject& UIDrawing::DrawLine(Vector2 origin, Vector2 end, SceneObject& parent, Color color, float width) {
  SceneObject& line = parent.CreateChild("LineUI");
  auto& rect = line.AddComponent<RectTransform>();
  rect.SetAnchorMin({0, 0.5f});
  rect.SetAnchorMax({0, 0.5f});
  rect.SetAnchoredPosition((origin + end) * 0.5f);
  // From (0, 0) to (30, 40) the centre is (15, 20), the length 50 and the turn about 53 degrees;
  // equal points give length 0 and no turn.
  const Vector2 along = end - origin;
  // Keeping the forward axis, the rectangle's length (its x axis) runs from origin to end.
  const float degrees = along.SqrMagnitude() > 0 ? det::Atan2(along.y, along.x) * 180.0f / 3.14159265f : 0.0f;
  line.GetTransform().SetLocalRotation(Quaternion::Euler(0, 0, degrees));
  line.GetTransform().SetLocalScale(Vector3::one);
  rect.SetSizeDelta({along.Magnitude(), width});
  auto& image = line.AddComponent<Image>();
  image.SetColor(color);
  return line;
}

}  // namespace yg
