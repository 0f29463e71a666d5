/*
 * Converts between screen pixels and world space using the camera's placement and the engine's
 * current screen size. LocalPoint does the screen-to-camera step for both ScreenPointToRay and
 * ScreenToWorldPoint; WorldToScreenPoint is its inverse, so their formulas must change together.
 * An enabled camera is registered with the Screen.
 */
#include "platform/render/camera.h"

#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/transform.h"
#include "platform/math/det_math.h"
#include "platform/render/screen.h"

namespace yg {

float Camera::Aspect() const {
  const Screen& s = GetEngine().GetScreen();
  return s.height > 0 ? static_cast<float>(s.width) / static_cast<float>(s.height) : 1.0f;
}

Vector3 Camera::LocalPoint(const Vector3& screen) const {
  const Screen& s = GetEngine().GetScreen();
  // A screen without size counts as one pixel, which avoids dividing by zero.
  const float w = s.width > 0 ? static_cast<float>(s.width) : 1.0f;
  const float h = s.height > 0 ? static_cast<float>(s.height) : 1.0f;
  const float nx = screen.x / w * 2.0f - 1.0f;
  const float ny = screen.y / h * 2.0f - 1.0f;
  if (orthographic) return {nx * orthographicSize * Aspect(), ny * orthographicSize, screen.z};
  const float t = det::Tan(fieldOfView * 0.5f * kDeg2Rad);
  // On an 800 by 600 screen with a 60 degree view, the top right corner at distance 10 gives y =
  // 0.577 * 10 = 5.77 and x = 7.70.
  return {nx * t * Aspect() * screen.z, ny * t * screen.z, screen.z};
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
  const Transform& tr = GetTransform();
  const Vector3 nearLocal = LocalPoint({screen.x, screen.y, nearClipPlane});
  const Vector3 origin = tr.Position() + tr.Rotation() * nearLocal;
  // Perspective rays fan out from the camera, so nearClipPlane must not be zero here; orthographic
  // rays are parallel.
  const Vector3 dir = orthographic ? tr.Forward() : (tr.Rotation() * nearLocal).Normalized();
  return {origin, dir};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
  const Transform& tr = GetTransform();
  return tr.Position() + tr.Rotation() * LocalPoint(screen);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Transform& tr = GetTransform();
  const Screen& s = GetEngine().GetScreen();
  const Vector3 local = Quaternion::Inverse(tr.Rotation()) * (world - tr.Position());
  float nx, ny;
  if (orthographic) {
    nx = local.x / (orthographicSize * Aspect());
    ny = local.y / orthographicSize;
  } else {
    const float t = det::Tan(fieldOfView * 0.5f * kDeg2Rad);
    // Keeps the division finite for points level with the camera; the returned z stays unclamped.
    const float z = std::fabs(local.z) > 1e-6f ? local.z : 1e-6f;
    nx = local.x / (z * t * Aspect());
    ny = local.y / (z * t);
  }
  return {(nx + 1.0f) * 0.5f * static_cast<float>(s.width), (ny + 1.0f) * 0.5f * static_cast<float>(s.height),
          local.z};
}

void Camera::OnEnabled() { GetEngine().GetScreen().AddCamera(*this); }
void Camera::OnDisabled() { GetEngine().GetScreen().RemoveCamera(*this); }

}  // namespace yg
