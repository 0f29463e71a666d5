/*
 * Copies a float into an image property. Each change event records where the property stands and
 * restarts the timer; after that the property is either set on the spot or moved a little every
 * frame. The event only triggers the change, while the eased target is read from
 * `variableReference`, so both should concern the same value.
 */
#include "presentation/float_image_linker.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/image.h"

namespace yg {

void FloatImageLinker::OnCreated() {
  subscription_->Subscribe(ResolveValueEvent<float>(eventReference.Get()),
                           [this](const float& v) { OnValueChanged(v); });
  // Applies the present value without waiting for a first event; with easing on, this also starts
  // from the fill the image already has.
  OnValueChanged(variableReference.Value());
}

void FloatImageLinker::OnDestroyed() { subscription_->Unsubscribe(); }

void FloatImageLinker::OnValueChanged(float value) {
  StartTimer();
  // Must be read before SetProperty below overwrites it: a change arriving in mid-ease then
  // continues from the fill on screen without a jump.
  lastValue = GetProperty();
  currentValue = value;
  if (!delayedChangeValue) SetProperty(value);
}

void FloatImageLinker::OnFrame() {
  if (delayedChangeValue) HandleDelayChange();
}

void FloatImageLinker::HandleDelayChange() {
  timer.Tick(GetEngine().GetTime().deltaTime);
  // The clamp keeps a curve that overshoots from pushing the property past the target.
  const float t = std::clamp(changeValueCurve.Evaluate(timer.Value()), 0.0f, 1.0f);
  const float target = variableReference.Value();
  // From 0.2 towards 1.0 at t = 0.5 this gives 0.2 + 0.8 * 0.5 = 0.6. Once t is 1, the property
  // keeps following the variable.
  SetProperty(lastValue + (target - lastValue) * t);
}

void FloatImageLinker::SetProperty(float value) {
  if (imageProperty == ImageProperty::FillAmount)
    if (Image* i = image.Get()) i->SetFillAmount(value);
}

float FloatImageLinker::GetProperty() const {
  if (imageProperty == ImageProperty::FillAmount)
    if (const Image* i = image.Get()) return i->FillAmount();
  return 0;
}

void FloatImageLinker::RemapReferences(const ReferenceMap& map) {
  map.Remap(image);
  map.Remap(eventReference);
  variableReference.RemapReferences(map);
}

void FloatImageLinker::Describe(KindBuilder<FloatImageLinker>& k) {
  k.Field("image", &FloatImageLinker::image);
  k.Field("imageProperty", &FloatImageLinker::imageProperty);
  k.Field("eventReference", &FloatImageLinker::eventReference);
  k.Field("variableReference", &FloatImageLinker::variableReference);
  k.Field("delayedChangeValue", &FloatImageLinker::delayedChangeValue);
  k.Field("changeValueCurve", &FloatImageLinker::changeValueCurve);
  k.Field("duration", &FloatImageLinker::duration);
  k.Field("currentValue", &FloatImageLinker::currentValue);
  k.Field("lastValue", &FloatImageLinker::lastValue);
  k.Op("OnValueChanged", &FloatImageLinker::OnValueChanged);
  k.Op("SetProperty", &FloatImageLinker::SetProperty);
  k.Op("StartTimer", &FloatImageLinker::StartTimer);
}

}  // namespace yg
