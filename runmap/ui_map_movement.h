#pragma once
// UIMapMovement: scrolls the map picture so that the player marker stays at `offset`. With
// `followHorizontally` off it scrolls only up and down, the picture kept at `offset.x` (a map as
// wide as its view stays whole in it).

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"

namespace yg {

class RectTransform;
class UIMap;
template <typename T>
class KindBuilder;

class UIMapMovement : public Component {
 public:
  static constexpr std::string_view kKindName = "UIMapMovement";
  static void Describe(KindBuilder<UIMapMovement>& k);

  Ref<yg::UIMap> UIMap;
  Ref<RectTransform> rectTransformMove;
  Vector2 offset;
  bool followHorizontally = true;

  void OnFrame() override;
};

}  // namespace yg
