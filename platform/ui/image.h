#pragma once
// Image: a sprite drawn over its element's rectangle, tinted by its colour. A filled image
// shows only `fillAmount` (0..1) of itself: horizontally or vertically from an origin edge, or
// radially (a quarter, half or full turn) around an origin corner or edge, clockwise or not.
//
// Fill origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0 bottom-left,
// 1 top-left, 2 top-right, 3 bottom-right; Radial180 0 bottom, 1 left, 2 top, 3 right;
// Radial360 0 bottom, 1 right, 2 top, 3 left (where the sweep starts).

#include <span>
#include <string>
#include <string_view>

#include "platform/reflect/enum_names.h"
#include "platform/ui/graphic.h"

namespace yg {

class Image : public Graphic {
 public:
  static constexpr std::string_view kKindName = "Image";

  enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
  static constexpr EnumValue kTypeNames[] = {{"Simple", 0}, {"Sliced", 1}, {"Tiled", 2}, {"Filled", 3}};
  friend std::span<const EnumValue> EnumNames(Type) { return kTypeNames; }

  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  static constexpr EnumValue kFillMethodNames[] = {
      {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};
  friend std::span<const EnumValue> EnumNames(FillMethod) { return kFillMethodNames; }

  std::string sprite;
  Type type = Type::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  bool fillClockwise = true;
  bool preserveAspect = false;

  float FillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  void SetSprite(std::string name) { sprite = std::move(name); }

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Graphic>();
    k.Field("sprite", &Image::sprite);
    k.Field("type", &Image::type);
    k.Field("fillMethod", &Image::fillMethod);
    DescribeProperty(k, "fillAmount", &Image::FillAmount, &Image::SetFillAmount);
    k.Field("fillOrigin", &Image::fillOrigin);
    k.Field("fillClockwise", &Image::fillClockwise);
    k.Field("preserveAspect", &Image::preserveAspect);
    k.Op("SetFillAmount", &Image::SetFillAmount);
    k.Op("SetSprite", &Image::SetSprite);
  }

 private:
  float fillAmount_ = 1;
};

}  // namespace yg
