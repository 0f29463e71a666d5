#pragma once
// PointerUpNew: a release that first looks at what it points at: a ray from the first enabled
// camera through the release point, up to 20 units, against the layers of `mask`. The nearest
// hit's object position goes to hitPosition and the hit's distance to targetDistance; with no
// hit, the point one unit along the ray and a distance of 0. Then the release is handled as
// PointerUp does (tap, pointerUp).

#include <array>
#include <string_view>

#include "combat/pointer_up.h"
#include "platform/physics/physics_types.h"
#include "platform/reactive/shared_value.h"

namespace yg {

class PointerUpNew : public PointerUp {
 public:
  using PointerUp::PointerUp;
  std::string_view KindName() const override { return "PointerUpNew"; }
  static constexpr float kMaxDistance = 20;

  int mask = 0;
  Ref<SharedValue<Vector3>> hitPosition;
  Ref<SharedValue<float>> targetDistance;
  std::array<RaycastHit, 10> hits{};
  int count = 0;

  void OnPointerUp(PointerEventData& e) override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<PointerUp>();
    k.Field("mask", &PointerUpNew::mask);
    k.Field("hitPosition", &PointerUpNew::hitPosition);
    k.Field("targetDistance", &PointerUpNew::targetDistance);
  }
};

}  // namespace yg
