/*
 * Measures the movement between a Begin and the next End; begun_ makes an End without a Begin do
 * nothing, and a repeated Begin restarts from the new point.
 */
#include "combat/swipe_gesture.h"

#include "platform/engine/engine.h"
#include "platform/render/screen.h"

namespace yg {

void SwipeGesture::Begin() {
  const Vector3 p = pointerPosition.Value();
  start_ = Vector2(p.x, p.y);
  begun_ = true;
}

void SwipeGesture::End() {
  if (!begun_) return;
  begun_ = false;
  const Vector3 p = pointerPosition.Value();
  const Vector2 v = Vector2(p.x, p.y) - start_;
  // Written before the signals, so their handlers read this movement.
  swipe.SetValue(v);
  const float length = strokeLength * static_cast<float>(GetEngine().GetScreen().height);
  // Compares squares to avoid a square root. With strokeLength 0.1 and a height of 1000 the limit
  // is 100, so (60, 90), about 108 long, is a stroke.
  if (v.SqrMagnitude() >= length * length) onStroke.Invoke();
  else if (v.SqrMagnitude() > 0) onShortSwipe.Invoke();
}

}  // namespace yg
