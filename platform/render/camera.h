#pragma once
// Camera: a view of the scene from its object's placement (looking along +z). Maps screen
// points (pixels, origin bottom-left, y up, z the distance along the view) to rays and world
// points and back, for the screen size of the engine's Screen.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/physics/physics_types.h"

namespace yg {

class Camera : public Component {
 public:
  static constexpr std::string_view kKindName = "Camera";

  float fieldOfView = 60;  // vertical, degrees
  bool orthographic = false;
  float orthographicSize = 5;  // half the view's height in world units
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  // Drawing order among cameras (lower first).
  float depth = 0;

  float Aspect() const;
  // The ray from the near plane through screen point (x, y).
  Ray ScreenPointToRay(const Vector3& screen) const;
  // Screen point of a world point; z is its distance along the view (negative behind).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  // World point under screen point (x, y) at distance z along the view.
  Vector3 ScreenToWorldPoint(const Vector3& screen) const;

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("fieldOfView", &Camera::fieldOfView);
    k.Field("orthographic", &Camera::orthographic);
    k.Field("orthographicSize", &Camera::orthographicSize);
    k.Field("nearClipPlane", &Camera::nearClipPlane);
    k.Field("farClipPlane", &Camera::farClipPlane);
    k.Field("depth", &Camera::depth);
  }

 private:
  // Camera-space point under a screen point at view distance z.
  Vector3 LocalPoint(const Vector3& screen) const;
};

}  // namespace yg
