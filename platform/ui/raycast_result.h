#pragma once
// RaycastResult: what a pointer is over: an interface element of a canvas or a collider seen
// by a camera's physics raycaster.

#include <cstdint>

#include "platform/engine/scene_object.h"
#include "platform/math.h"
#include "platform/object/object.h"
#include "platform/render/camera.h"

namespace yg {

struct RaycastResult {
  enum class Source : uint8_t { None, Interface, Physics };
  Ref<SceneObject> gameObject;
  Source source = Source::None;
  // The camera the hit was seen through (the canvas's camera, or the raycaster's).
  Ref<Camera> camera;
  float distance = 0;        // along the ray (0 for interface elements)
  Vector3 worldPosition;     // where the ray touched (interface: the point on the canvas, z = 0)
  Vector3 worldNormal;
  Vector2 screenPosition;    // the pointer's position in screen pixels
  int sortingOrder = 0;      // the canvas's sort order
  int depth = 0;             // drawing index within the canvas

  bool IsValid() const { return gameObject.Get() != nullptr; }
  void Clear() { *this = RaycastResult{}; }
};

}  // namespace yg
