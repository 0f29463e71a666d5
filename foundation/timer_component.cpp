/*
 * Drives a countdown from the engine's frame time and publishes what is left. OnCreated prepares
 * an idle timer, StartTimer sets it running, and OnFrame advances it and then raises the tick
 * signals. StartTimer must come after OnCreated, which replaces the timer and would discard a
 * running countdown.
 */
#include "foundation/timer_component.h"

#include <charconv>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/math/mathf.h"
#include "platform/reflect.h"

namespace yg {

void TimerComponent::OnCreated() {
  timer_ = Timer(time);
  timer_.Assign([this] { OnComplete(); });
}

void TimerComponent::StartTimer() { timer_.Start(time); }

void TimerComponent::OnComplete() { onComplete.Invoke(); }

void TimerComponent::OnFrame() {
  timer_.Tick(GetEngine().GetTime().deltaTime);
  // An idle timer stops here too. Completion is raised inside Tick, so if a listener restarts the
  // timer there, this frame goes on to publish the new countdown's full time.
  if (timer_.IsComplete()) return;

  // With 3 seconds set and 0.5 elapsed, 2.5 rounds down to 2, while the fraction below is 2.5 / 3,
  // about 0.83.
  const float left = std::floor(timer_.EndValue() - timer_.Value());
  timerValue_ = left > 0.0f ? left : 0.0f;
  onTickFloat.Invoke(timerValue_);
  onTickFloatClamped.Invoke(time == 0.0f ? 0.0f : Clamp01((time - timer_.Value()) / time));

  // Whole seconds, written as their digits however many there are (never "1e+05").
  char buffer[48];
  // The largest float has 39 whole digits, so the buffer always suffices; no terminator is
  // written, hence the end pointer.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, timerValue_, std::chars_format::fixed, 0);
  tickText_.assign(buffer, result.ptr);
  onTickString.Invoke(tickText_);
}

void TimerComponent::Describe(KindBuilder<TimerComponent>& k) {
  k.Field("time", &TimerComponent::time);
  k.Field("onTickFloat", &TimerComponent::onTickFloat);
  k.Field("onTickFloatClamped", &TimerComponent::onTickFloatClamped);
  k.Field("onTickString", &TimerComponent::onTickString);
  k.Field("onComplete", &TimerComponent::onComplete);
  k.Op("StartTimer", &TimerComponent::StartTimer);
}

}  // namespace yg
