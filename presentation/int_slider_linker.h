#pragma once
// IntSliderLinker: drives a slider's value or maximum from an int value, at once or eased over
// `duration` along `changeValueCurve` after each change.

#include <span>
#include <string_view>

#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/math/easing_curve.h"
#include "platform/reactive/value_ref.h"
#include "platform/reflect/enum_names.h"
#include "presentation/value_event.h"

namespace yg {

class Slider;
template <typename T>
class KindBuilder;

class IntSliderLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "IntSliderLinker";
  enum class SliderProperty { None = 0, Value = 1, MaxValue = 2 };
  static constexpr EnumValue kSliderPropertyNames[] = {{"None", 0}, {"Value", 1}, {"MaxValue", 2}};
  friend std::span<const EnumValue> EnumNames(SliderProperty) { return kSliderPropertyNames; }
  static void Describe(KindBuilder<IntSliderLinker>& k);

  Ref<Slider> slider;
  SliderProperty sliderProperty = SliderProperty::None;
  // A SharedEvent<int>, or an int shared value or instance whose changed event is followed.
  // None with a collection entry as the variable: that entry's changed event is followed.
  Ref<Object> eventReference;
  ValueRef<int> variableReference;
  bool delayedChangeValue = false;
  EasingCurve changeValueCurve = EasingCurve::EaseInOut(0, 0, 1, 1);
  float duration = 1;
  float currentValue = 0;
  float lastValue = 0;
  Timer timer;

  void OnValueChanged(int value);
  void SetProperty(float value);
  float GetProperty() const;
  void StartTimer() { timer.Start(duration); }
  void HandleDelayChange();

  void OnFirstRun() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  bool FollowEntry();
  RunState<EventSubscription<int>> subscription_;
  RunState<FollowedValue<int>> entry_;
};

}  // namespace yg
