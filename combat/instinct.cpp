/*
 * Slows game time for a while, by chance or on demand, then restores it. Trigger holds the
 * slowdown and starts the timer that OnFrame ticks. Its completion, bound in OnEnabled, restores
 * time before raising onEndInstinct.
 */
#include "combat/instinct.h"

#include "platform/engine/engine.h"
#include "platform/feedback/time_scale_service.h"
#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void Instinct::OnEnabled() {
  timer.Assign([this] { OnComplete(); });
}

void Instinct::OnDisabled() {
  // Ending the slowdown this way does not raise onEndInstinct.
  if (state_->active) RestoreTime();
}

// Unscaled time, so the slowdown does not stretch its own duration.
void Instinct::OnFrame() { timer.Tick(GetEngine().GetTime().unscaledDeltaTime); }

void Instinct::TryTrigger() {
  if (GlobalRandom().Value() * 100.0f > chanceToTrigger.Value()) return;
  Trigger();
}

void Instinct::Trigger() {
  timer.Start(duration.Value());
  const float scale = timeScale.Value();
  Time& time = GetEngine().GetTime();
  // Saved only when inactive: at step 0.02 and scale 0.5, a retrigger would otherwise save 0.01
  // and set 0.005.
  if (!state_->active) state_->fixedStep = time.fixedDeltaTime;
  state_->active = true;
  GetEngine().TimeScale().Hold(TimeScaleLayer::Slowdown, scale);
  time.fixedDeltaTime = scale * state_->fixedStep;
  onStartInstinct.Invoke();
}

void Instinct::RestoreTime() {
  Time& time = GetEngine().GetTime();
  GetEngine().TimeScale().Release(TimeScaleLayer::Slowdown);
  // Wiring may call OnComplete with no slowdown active; the step then becomes kStep.
  time.fixedDeltaTime = state_->active ? state_->fixedStep : kStep;
  state_->active = false;
}

void Instinct::OnComplete() {
  RestoreTime();
  onEndInstinct.Invoke();
}

void Instinct::Describe(KindBuilder<Instinct>& k) {
  k.Field("chanceToTrigger", &Instinct::chanceToTrigger);
  k.Field("timeScale", &Instinct::timeScale);
  k.Field("duration", &Instinct::duration);
  k.Field("onStartInstinct", &Instinct::onStartInstinct);
  k.Field("onEndInstinct", &Instinct::onEndInstinct);
  k.Op("TryTrigger", &Instinct::TryTrigger);
  k.Op("Trigger", &Instinct::Trigger);
  k.Op("OnComplete", &Instinct::OnComplete);
}

}  // namespace yg
