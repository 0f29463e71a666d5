#pragma once
// A sphere collider: `radius` scaled by the largest axis of the object's scale.

#include "platform/physics/collider.h"

namespace yg {

class SphereCollider : public Collider {
 public:
  static constexpr std::string_view kKindName = "SphereCollider";
  float radius = 0.5f;

  WorldShape ComputeWorldShape() const override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Collider>();
    k.Field("radius", &SphereCollider::radius).Above(0);
  }
};

}  // namespace yg
