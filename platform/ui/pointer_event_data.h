#pragma once
// PointerEventData: one pointer as the event system tracks it, handed to every pointer handler.

#include <vector>

#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/ui/raycast_result.h"

namespace yg {

class EventSystem;
class SceneObject;

struct PointerEventData {
  EventSystem* eventSystem = nullptr;
  // -1 the left mouse button, 0.. touches.
  int pointerId = -1;
  Vector2 position;       // screen pixels
  Vector2 delta;          // movement since the previous report of this pointer
  Vector2 pressPosition;  // where the current press began
  double pressTime = 0;   // unscaled time of the current press
  double clickTime = 0;   // unscaled time of the last press (for click counts)
  int clickCount = 0;
  bool dragging = false;
  bool useDragThreshold = true;
  bool eligibleForClick = false;
  bool pressed = false;

  Ref<SceneObject> pointerEnter;     // the object the pointer entered last
  Ref<SceneObject> pointerPress;     // the object that took the press
  Ref<SceneObject> rawPointerPress;  // the object under the press, handler or not
  Ref<SceneObject> lastPress;
  Ref<SceneObject> pointerDrag;      // the object that takes the drag
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // Objects entered, innermost first.
  std::vector<Ref<SceneObject>> hovered;

  // Camera of the press raycast / of the current raycast (may be none).
  Camera* pressEventCamera() const { return pointerPressRaycast.camera.Get(); }
  Camera* enterEventCamera() const { return pointerCurrentRaycast.camera.Get(); }
  bool IsPointerMoving() const { return delta.SqrMagnitude() > 0; }
};

}  // namespace yg
