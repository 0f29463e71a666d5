#pragma once
// FloatImageLinker: drives an image property (its fill amount) from a float value, at once or
// eased over `duration` along `changeValueCurve` after each change.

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

class Image;
template <typename T>
class KindBuilder;

class FloatImageLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "FloatImageLinker";
  enum class ImageProperty { None = 0, FillAmount = 1 };
  static constexpr EnumValue kImagePropertyNames[] = {{"None", 0}, {"FillAmount", 1}};
  friend std::span<const EnumValue> EnumNames(ImageProperty) { return kImagePropertyNames; }
  static void Describe(KindBuilder<FloatImageLinker>& k);

  Ref<Image> image;
  ImageProperty imageProperty = ImageProperty::None;
  // A SharedEvent<float>, or a float shared value or instance whose changed event is followed.
  Ref<Object> eventReference;
  ValueRef<float> variableReference;
  bool delayedChangeValue = false;
  EasingCurve changeValueCurve = EasingCurve::EaseInOut(0, 0, 1, 1);
  float duration = 1;
  float currentValue = 0;
  float lastValue = 0;
  Timer timer;

  // Restarts the easing from the property's present value towards `value` (or jumps there).
  void OnValueChanged(float value);
  void SetProperty(float value);
  float GetProperty() const;
  void StartTimer() { timer.Start(duration); }
  // One eased step towards the value's current reading.
  void HandleDelayChange();

  void OnCreated() override;
  void OnFrame() override;
  void OnDestroyed() override;
  void RemapReferences(const ReferenceMap& map) override;

 private:
  RunState<EventSubscription<float>> subscription_;
};

}  // namespace yg
