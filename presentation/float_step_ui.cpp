/*
 * Steps a shared float and displays it. A button press goes through Move, which only writes the
 * value; the label and signal follow from the value's change callback, the same path that changes
 * made elsewhere take. The first run draws the starting value, as the subscription does not replay
 * it.
 */
#include "presentation/float_step_ui.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "platform/reflect.h"

namespace yg {

void FloatStepUI::OnCreated() {
  if (SharedValue<float>* value = variable.Get()) {
    subscribed_ = value;
    subscription_ = value->OnChanged().Subscribe([this](const float& v) { UpdateUI(v); }, /*replay=*/false);
  }
}

void FloatStepUI::OnFirstRun() {
  if (SharedValue<float>* value = variable.Get()) UpdateUI(value->Value());
}

void FloatStepUI::OnDestroyed() {
  if (SharedValue<float>* value = subscribed_.Get()) value->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

float FloatStepUI::Snap(float value) const {
  // Bounds authored in the wrong order are swapped here, because std::clamp requires low <= high.
  const float low = std::min(minimum, maximum), high = std::max(minimum, maximum);
  // Must come before the clamp, which would let NaN through.
  if (!std::isfinite(value)) value = low;
  value = std::clamp(value, low, high);
  // Steps count from the low bound: with 0..1 and step 0.1, 0.26 rounds to 3 steps, or 0.3. The
  // outer clamp matters when the range is no whole number of steps: at step 0.6, 1.0 rounds to 1.2
  // and returns to 1.0.
  if (step > 0) value = std::clamp(low + std::round((value - low) / step) * step, low, high);
  return value;
}

void FloatStepUI::Move(int steps) {
  SharedValue<float>* value = variable.Get();
  if (!value) return;
  // The inner Snap puts a stray value on a step before moving: 0.26 becomes 0.3, then 0.4.
  value->SetValue(Snap(Snap(value->Value()) + static_cast<float>(steps) * step));
}

void FloatStepUI::UpdateUI(float value) {
  if (Text* text = label.Get())
    text->SetText(fmt::format("{}{}%", pre, static_cast<int>(std::lround(std::isfinite(value) ? value * 100.0f : 0.0f))));
  onValueChanged.Invoke(value);
}

void FloatStepUI::Describe(KindBuilder<FloatStepUI>& k) {
  k.Field("variable", &FloatStepUI::variable);
  k.Field("step", &FloatStepUI::step);
  k.Field("minimum", &FloatStepUI::minimum);
  k.Field("maximum", &FloatStepUI::maximum);
  k.Field("label", &FloatStepUI::label);
  k.Field("pre", &FloatStepUI::pre);
  k.Field("onValueChanged", &FloatStepUI::onValueChanged);
  k.Op("Increase", &FloatStepUI::Increase);
  k.Op("Decrease", &FloatStepUI::Decrease);
  k.Op("UpdateUI", &FloatStepUI::UpdateUI);
}

}  // namespace yg
