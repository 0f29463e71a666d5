/*
 * Turns a release point into a world position and an aiming rotation. The raw screen fractions go
 * to percentRotation, and their limited forms cx and cy drive both outputs. PointerUp::OnPointerUp
 * runs this after tap and before pointerUp, so pointerUp handlers read the new values while tap
 * handlers still see the earlier ones.
 */
#include "combat/pointer_up_special.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/pointer_event_data.h"

namespace yg {

void PointerUpSpecial::ApplyEventData(PointerEventData& e) {
  if (!IsActive()) return;
  Pointer::ApplyEventData(e);
  Engine* engine = GetEngine();
  if (!engine) return;
  const Screen& screen = engine->GetScreen();
  // At least 1, so a screen of zero size does not cause a division by zero.
  const float w = static_cast<float>(std::max(1, screen.width));
  const float h = static_cast<float>(std::max(1, screen.height));
  const Vector3 p = screenPosition.Value();
  percentRotation = Vector2(std::clamp(p.x / w, 0.0f, 1.0f), std::clamp(p.y / h, 0.0f, 1.0f));
  const Vector2 lo = minScreen.Value(), hi = maxScreen.Value();
  // std::clamp needs its upper bound not below its lower one, so crossed limits collapse to lo:
  // with lo.x 0.8 and hi.x 0.2, cx is 0.8.
  const float cx = std::clamp(percentRotation.x, lo.x, std::max(lo.x, hi.x));
  const float cy = std::clamp(percentRotation.y, lo.y, std::max(lo.y, hi.y));
  // A press on a screen-space layer may have no camera of its own: the main camera aims then.
  Camera* camera = e.pressEventCamera();
  if (!camera) camera = screen.MainCamera();
  if (!camera) return;
  clampedPosition.SetValue(camera->ScreenToWorldPoint(Vector3(cx * w, cy * h, camera->nearClipPlane)));
  const Vector3 rmin = MinRotation(), rmax = MaxRotation();
  // Linear between the limits: with rmin.x 10, rmax.x 30 and cy 0.25, pitch is 10 + 20 * 0.25 =
  // 15.
  const float pitch = rmin.x + (rmax.x - rmin.x) * cy;
  const float yaw = rmin.y + (rmax.y - rmin.y) * cx;
  rotationEuler.SetValue(camera->GetTransform().EulerAngles() + Vector3(pitch, yaw, 0));
}

}  // namespace yg
