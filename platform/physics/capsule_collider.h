#pragma once
// A capsule collider: a segment along a local axis (`direction` 0 = X, 1 = Y, 2 = Z) of total
// length `height` (caps included), swollen by `radius`. Height below twice the radius is a sphere.

#include "platform/physics/collider.h"

namespace yg {

class CapsuleCollider : public Collider {
 public:
  static constexpr std::string_view kKindName = "CapsuleCollider";
  float radius = 0.5f;
  float height = 2.0f;
  int direction = 1;

  WorldShape ComputeWorldShape() const override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Collider>();
    k.Field("radius", &CapsuleCollider::radius).Above(0);
    k.Field("height", &CapsuleCollider::height);
    k.Field("direction", &CapsuleCollider::direction);
  }
};

}  // namespace yg
