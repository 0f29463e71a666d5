/*
 * Turns a short clip into a fading two-axis wobble. Shake starts the clip, OnFrame advances it,
 * and Offset samples it without changing anything.
 */
#include "presentation/screen_shake.h"

#include "platform/engine/engine.h"
#include "platform/math/det_math.h"
#include "platform/reflect.h"

namespace yg {

void ScreenShake::OnEnabled() {
  subscription_->Subscribe(on.Get(), [this] { Shake(); });
}

void ScreenShake::OnDisabled() {
  subscription_->Unsubscribe();
  clip_.Stop();
}

void ScreenShake::Shake() {
  if (!setting.Value()) return;
  clip_.Start(duration, Ease::Linear);
}

Vector2 ScreenShake::Offset() const {
  if (!clip_.running) return {0, 0};
  // At progress 0.5, a strength of 0.012 leaves 0.006.
  const float k = strength * (1.0f - clip_.Progress());
  const float t = clip_.elapsed;
  // The differing rates keep the picture from tracing a plain circle.
  return {det::Sin(t * 90.0f) * k, det::Cos(t * 130.0f) * k};
}

void ScreenShake::OnFrame() { clip_.Advance(GetEngine().GetTime().unscaledDeltaTime); }

void ScreenShake::Describe(KindBuilder<ScreenShake>& k) {
  k.Field("on", &ScreenShake::on);
  k.Field("setting", &ScreenShake::setting);
  k.Field("strength", &ScreenShake::strength).Range(0, 1);
  k.Field("duration", &ScreenShake::duration).Range(0, 10);
  k.Op("Shake", &ScreenShake::Shake);
}

}  // namespace yg
