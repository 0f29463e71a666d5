#pragma once
// A box collider oriented by its object's rotation; `size` is scaled by the object's scale.

#include "platform/physics/collider.h"

namespace yg {

class BoxCollider : public Collider {
 public:
  static constexpr std::string_view kKindName = "BoxCollider";
  Vector3 size = Vector3::one;

  WorldShape ComputeWorldShape() const override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Collider>();
    k.Field("size", &BoxCollider::size);
  }
};

}  // namespace yg
