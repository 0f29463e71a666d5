#pragma once
// UIDrawing: straight lines on an interface, as thin rotated image rectangles.

#include "platform/math.h"

namespace yg {

class SceneObject;

class UIDrawing {
 public:
  // A "LineUI" element under `parent` from anchored position `origin` to `end`: centred on the
  // midpoint, as long as the distance, `width` thick, turned about z along the line, with an
  // image in `color`.
  static SceneObject& DrawLine(Vector2 origin, Vector2 end, SceneObject& parent, Color color, float width);
};

}  // namespace yg
