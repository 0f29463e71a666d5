/*
 * Carries an int into a slider's value or maximum. Changes come in through the subscribed event or
 * through a followed collection entry, and both paths end in OnValueChanged, which restarts the
 * timer and records where the slider stands and where it is going. Without the delay the slider is
 * written at once; with it, OnFrame writes one eased step per frame.
 */
#include "presentation/int_slider_linker.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/slider.h"

namespace yg {

void IntSliderLinker::OnFirstRun() {
  subscription_->Subscribe(ResolveValueEvent<int>(eventReference.Get()), [this](const int& v) { OnValueChanged(v); });
  // The result can be ignored here, since the next line applies the current value either way.
  FollowEntry();
  OnValueChanged(variableReference.Value());
}

void IntSliderLinker::OnDestroyed() {
  subscription_->Unsubscribe();
  entry_->Drop();
}

bool IntSliderLinker::FollowEntry() {
  // An entry of a per-object collection cannot be named as the event in content (the
  // collection makes its copies when it is enabled), so without an event the entry's own
  // changed event is followed, and followed again when the collection copies it anew.
  if (eventReference.Get() || variableReference.Mode() != ValueRefMode::CollectionEntry) return false;
  return entry_->Track(variableReference.Shared(), [this](const int& v) { OnValueChanged(v); });
}

void IntSliderLinker::OnValueChanged(int value) {
  StartTimer();
  // Read back from the slider rather than taken from the last target, so a change in the middle of
  // an ease goes on from the position shown instead of jumping.
  lastValue = GetProperty();
  currentValue = static_cast<float>(value);
  if (!delayedChangeValue) SetProperty(currentValue);
}

void IntSliderLinker::OnFrame() {
  if (!HasRunFirst()) return;
  // A true result is taken to mean a newly followed entry, so its present value is applied without
  // waiting for a change.
  if (FollowEntry()) OnValueChanged(variableReference.Value());
  if (delayedChangeValue) HandleDelayChange();
}

void IntSliderLinker::HandleDelayChange() {
  timer.Tick(GetEngine().GetTime().deltaTime);
  // The clamp keeps a curve that overshoots from carrying the slider past the target.
  const float t = std::clamp(changeValueCurve.Evaluate(timer.Value()), 0.0f, 1.0f);
  const float target = static_cast<float>(variableReference.Value());
  // From lastValue 10 to a target of 30, a curve result of 0.25 gives 10 + 20 * 0.25 = 15. The
  // target is read from the variable on each frame.
  SetProperty(lastValue + (target - lastValue) * t);
}

void IntSliderLinker::SetProperty(float value) {
  Slider* s = slider.Get();
  if (!s) return;
  if (sliderProperty == SliderProperty::Value) s->SetValue(value);
  else if (sliderProperty == SliderProperty::MaxValue) s->SetMaxValue(value);
}

float IntSliderLinker::GetProperty() const {
  const Slider* s = slider.Get();
  if (!s) return 0;
  if (sliderProperty == SliderProperty::Value) return s->Value();
  if (sliderProperty == SliderProperty::MaxValue) return s->MaxValue();
  // With None there is nothing to read, and SetProperty likewise writes nothing.
  return 0;
}

void IntSliderLinker::RemapReferences(const ReferenceMap& map) {
  map.Remap(slider);
  map.Remap(eventReference);
  variableReference.RemapReferences(map);
}

void IntSliderLinker::Describe(KindBuilder<IntSliderLinker>& k) {
  k.Field("slider", &IntSliderLinker::slider);
  k.Field("sliderProperty", &IntSliderLinker::sliderProperty);
  k.Field("eventReference", &IntSliderLinker::eventReference);
  k.Field("variableReference", &IntSliderLinker::variableReference);
  k.Field("delayedChangeValue", &IntSliderLinker::delayedChangeValue);
  k.Field("changeValueCurve", &IntSliderLinker::changeValueCurve);
  k.Field("duration", &IntSliderLinker::duration);
  k.Field("currentValue", &IntSliderLinker::currentValue);
  k.Field("lastValue", &IntSliderLinker::lastValue);
  k.Op("OnValueChanged", &IntSliderLinker::OnValueChanged);
  k.Op("SetProperty", &IntSliderLinker::SetProperty);
  k.Op("StartTimer", &IntSliderLinker::StartTimer);
}

}  // namespace yg
