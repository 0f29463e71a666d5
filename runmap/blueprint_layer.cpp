/*
 * Computes the display colour of a weight and describes the row's authored fields.
 */
#include "runmap/blueprint_layer.h"

#include "platform/reflect.h"

namespace yg {

Color BlueprintLayer::GetColor(float value) {
  static constexpr Color kAtZero(51.0f / 255.0f, 150.0f / 255.0f, 187.0f / 255.0f, 1.0f);
  static constexpr Color kAtHundred(116.0f / 255.0f, 67.0f / 255.0f, 147.0f / 255.0f, 1.0f);
  // Weight 20 blends at 0.2, which gives red 51 + 0.2 * 65 = 64.
  return Color::Lerp(kAtZero, kAtHundred, value / 100.0f);
}

void BlueprintLayer::Describe(KindBuilder<BlueprintLayer>& k) {
  k.Field("blueprint", &BlueprintLayer::blueprint);
  k.Field("chance", &BlueprintLayer::chance).Range(0, 1'000'000);
}

}  // namespace yg
