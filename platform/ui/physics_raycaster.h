#pragma once
// PhysicsRaycaster: lets the event system point at 3D objects: on an object with a Camera, it
// casts the ray under the pointer into the physics world and reports the colliders hit
// (nearest first), on the layers of `eventMask`, up to the camera's far clip plane. The
// object reported is the collider's body's object when it has a body, else the collider's.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/physics/physics_types.h"
#include "platform/ui/raycast_result.h"

namespace yg {

class Camera;
struct PointerEventData;

class PhysicsRaycaster : public Component {
 public:
  static constexpr std::string_view kKindName = "PhysicsRaycaster";
  static constexpr size_t kMaxHits = 16;

  int eventMask = kAllLayers;

  // Appends the hits under the event's position to `results`; returns how many it added.
  int Raycast(const PointerEventData& e, std::vector<RaycastResult>& results);
  Camera* EventCamera() const;

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    k.Field("eventMask", &PhysicsRaycaster::eventMask);
  }

 private:
  std::array<RaycastHit, kMaxHits> hits_{};
};

}  // namespace yg
