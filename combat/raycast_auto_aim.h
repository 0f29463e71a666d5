#pragma once
// RaycastAutoAim: sweeps its capsule every fixed step and turns its object toward the object
// of the nearest collider inside; AutoAim(target) does so at once and gives `target` the same
// facing, so a projectile flies at what the capsule found (or straight on when it found none).

#include <array>
#include <string_view>

#include "combat/raycast.h"

namespace yg {

class RaycastAutoAim : public Raycast {
 public:
  static constexpr std::string_view kKindName = "RaycastAutoAim";

  std::array<RaycastHit, 10> hits{};
  int count = 0;

  void RaycastUpdate() override;
  void AutoAim(SceneObject* target);

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Raycast>();
    k.Op("AutoAim", &RaycastAutoAim::AutoAim);
  }
};

}  // namespace yg
