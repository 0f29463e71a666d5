#pragma once
// Slider: a value between minValue and maxValue (whole numbers when asked), set from code or
// by pressing and dragging over its rectangle along its direction. Every change raises
// onValueChanged with the new value.

#include <span>
#include <string_view>

#include "platform/reactive/signal.h"
#include "platform/reflect/enum_names.h"
#include "platform/ui/selectable.h"

namespace yg {

class Slider : public Selectable, public DragHandler, public InitializePotentialDragHandler {
 public:
  static constexpr std::string_view kKindName = "Slider";

  enum class Direction { LeftToRight = 0, RightToLeft = 1, BottomToTop = 2, TopToBottom = 3 };
  static constexpr EnumValue kDirectionNames[] = {
      {"LeftToRight", 0}, {"RightToLeft", 1}, {"BottomToTop", 2}, {"TopToBottom", 3}};
  friend std::span<const EnumValue> EnumNames(Direction) { return kDirectionNames; }

  Direction direction = Direction::LeftToRight;
  FloatSignal onValueChanged;

  float MinValue() const { return minValue_; }
  float MaxValue() const { return maxValue_; }
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool v);
  float Value() const { return value_; }
  // Clamped to the range and rounded when whole numbers; raises onValueChanged on a change.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  // The value as 0..1 of the range (0 when the range is empty).
  float NormalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnInitializePotentialDrag(PointerEventData& e) override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Selectable>();
    DescribeProperty(k, "minValue", &Slider::MinValue, &Slider::SetMinValue);
    DescribeProperty(k, "maxValue", &Slider::MaxValue, &Slider::SetMaxValue);
    DescribeProperty(k, "wholeNumbers", &Slider::WholeNumbers, &Slider::SetWholeNumbers);
    k.template Property<float>(
        "value", [](const Slider& s) { return s.Value(); }, [](Slider& s, float v) { s.SetValueWithoutNotify(v); });
    k.Field("direction", &Slider::direction);
    k.Field("onValueChanged", &Slider::onValueChanged);
    k.Op("SetValue", &Slider::SetValue);
  }

 private:
  float Constrain(float v) const;
  void Set(float v, bool notify);
  void SetFromPointer(const PointerEventData& e);
  float minValue_ = 0;
  float maxValue_ = 1;
  bool wholeNumbers_ = false;
  float value_ = 0;
};

}  // namespace yg
