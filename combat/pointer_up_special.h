#pragma once
// PointerUpSpecial: a release that aims from where it happened: the release point as fractions
// of the screen, clamped to the usable part [minScreen, maxScreen], placed on the near clip
// plane of the press camera (clampedPosition), and an aiming rotation (rotationEuler) of the
// camera's plus a pitch from the vertical position and a yaw from the horizontal one.

#include <string_view>

#include "combat/pointer_up.h"

namespace yg {

class PointerUpSpecial : public PointerUp {
 public:
  using PointerUp::PointerUp;
  std::string_view KindName() const override { return "PointerUpSpecial"; }

  ValueRef<Vector2> minScreen = Vector2(0, 0);
  ValueRef<Vector2> maxScreen = Vector2(1, 1);
  ValueRef<Vector2> minRotation = Vector2(0, 0);
  ValueRef<Vector2> maxRotation = Vector2(0, 0);
  ValueRef<Vector3> clampedPosition;
  ValueRef<Vector3> rotationEuler;
  Vector2 percentRotation;

  Vector3 MinRotation() const { return {minRotation.Value().x, minRotation.Value().y, 0}; }
  Vector3 MaxRotation() const { return {maxRotation.Value().x, maxRotation.Value().y, 0}; }
  void ApplyEventData(PointerEventData& e) override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<PointerUp>();
    k.Field("minScreen", &PointerUpSpecial::minScreen);
    k.Field("maxScreen", &PointerUpSpecial::maxScreen);
    k.Field("minRotation", &PointerUpSpecial::minRotation);
    k.Field("maxRotation", &PointerUpSpecial::maxRotation);
    k.Field("clampedPosition", &PointerUpSpecial::clampedPosition);
    k.Field("rotationEuler", &PointerUpSpecial::rotationEuler);
  }
};

}  // namespace yg
