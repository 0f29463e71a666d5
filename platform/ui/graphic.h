#pragma once
// Graphic: the base of what an element draws (images, text labels): a colour and whether the
// element takes pointer hits.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/ui/describe_property.h"

namespace yg {

class Graphic : public Component {
 public:
  static constexpr std::string_view kKindName = "Graphic";

  Color GetColor() const { return color_; }
  void SetColor(Color c);
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool v);
  void SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    SetColor(c);
  }

  void OnEnabled() override;
  void OnDisabled() override;

  template <typename K>
  static void Describe(K& k) {
    DescribeProperty(k, "color", &Graphic::GetColor, &Graphic::SetColor);
    DescribeProperty(k, "raycastTarget", &Graphic::RaycastTarget, &Graphic::SetRaycastTarget);
    k.Op("SetAlpha", &Graphic::SetAlpha);
    k.Op("SetRaycastTarget", &Graphic::SetRaycastTarget);
  }

 protected:
  void Changed();

 private:
  Color color_ = Color(1, 1, 1, 1);
  bool raycastTarget_ = true;
};

}  // namespace yg
