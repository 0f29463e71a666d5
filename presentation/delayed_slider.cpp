/*
 * Makes a fill rectangle follow a slider with a limited speed. The slider's change signal only
 * moves the target, through UpdateTarget; OnFrame then brings the anchor closer frame by frame.
 */
#include "presentation/delayed_slider.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"

namespace yg {

float DelayedSlider::MaxValue() const {
  const Slider* s = slider.Get();
  return s ? s->MaxValue() : 1.0f;
}

float DelayedSlider::Delta() const {
  const Time& t = GetEngine().GetTime();
  return unscaledTime ? t.unscaledDeltaTime : t.deltaTime;
}

void DelayedSlider::OnCreated() {
  if (Slider* s = slider.Get()) {
    // The slider is kept with its listener id, so that OnDestroyed removes the listener from the
    // same slider even if the slider field has changed since.
    state_->subscribed = s;
    state_->id = s->onValueChanged.AddListener([this](const float& v) { UpdateTarget(v); });
  }
}

void DelayedSlider::OnDestroyed() {
  if (Slider* s = state_->subscribed.Get()) s->onValueChanged.RemoveListener(state_->id);
  state_->subscribed = nullptr;
}

void DelayedSlider::OnFirstRun() {
  Slider* s = slider.Get();
  if (!s) return;
  UpdateTarget(s->Value());
  // The first position is set at once, so the bar does not slide in from its authored place.
  if (RectTransform* fill = fillRect.Get()) fill->SetAnchorMax(target);
}

void DelayedSlider::UpdateTarget(float value) {
  const RectTransform* fill = fillRect.Get();
  const float max = MaxValue();
  // A value of 30 with a maximum of 120 aims at x 0.25; a maximum of 0 gives 0 instead of
  // dividing. The fill's own y is kept, so the bar moves only along x.
  target = {max != 0 ? value / max : 0.0f, fill ? fill->AnchorMax().y : target.y};
}

void DelayedSlider::OnFrame() {
  RectTransform* fill = fillRect.Get();
  if (!fill) return;
  const Vector2 now = fill->AnchorMax();
  if (now == target) return;
  const Vector2 gap = target - now;
  const float length = gap.Magnitude();
  const float step = maxSpeed * Delta();
  // A gap no longer than the step lands exactly on the target, which ends the movement and
  // prevents overshoot. From x 0.8 towards 0.2 with a step of 0.1, the anchor goes to 0.7.
  fill->SetAnchorMax(length <= step || length == 0 ? target : now + gap * (step / length));
}

void DelayedSlider::RemapReferences(const ReferenceMap& map) {
  map.Remap(slider);
  map.Remap(fillRect);
}

void DelayedSlider::Describe(KindBuilder<DelayedSlider>& k) {
  k.Field("slider", &DelayedSlider::slider);
  k.Field("fillRect", &DelayedSlider::fillRect);
  k.Field("maxSpeed", &DelayedSlider::maxSpeed);
  k.Field("unscaledTime", &DelayedSlider::unscaledTime);
  k.Field("target", &DelayedSlider::target);
  k.Op("UpdateTarget", &DelayedSlider::UpdateTarget);
}

}  // namespace yg
