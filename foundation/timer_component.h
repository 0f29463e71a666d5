#pragma once
// TimerComponent: an authored countdown that publishes the time it has left.

#include <string>
#include <string_view>

#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// Counts `time` seconds of scaled frame time down once StartTimer() is called. Every frame
// while running it publishes the whole seconds left and the fraction left; on the frame the
// countdown ends it publishes no tick values and raises onComplete instead.
class TimerComponent : public Component {
 public:
  static constexpr std::string_view kKindName = "TimerComponent";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<TimerComponent>& k);

  // Duration of the countdown in seconds.
  float time = 0.0f;
  // Whole seconds left, rounded down and never below 0 (a 3 s countdown first publishes 2).
  FloatSignal onTickFloat;
  // Fraction of `time` left, from 1 down to 0 (0 when `time` is 0).
  FloatSignal onTickFloatClamped;
  // Whole seconds left as digits ("2").
  StringSignal onTickString;
  // Raised once when the countdown ends.
  Signal<> onComplete;

  // Starts (or restarts) the countdown of `time` seconds.
  void StartTimer();
  // The timer's completion callback: raises onComplete.
  void OnComplete();

  // The countdown's timer.
  const Timer& GetTimer() const { return timer_; }
  // Whole seconds left as last published.
  float TimerValue() const { return timerValue_; }

  void OnCreated() override;
  void OnFrame() override;

 private:
  Timer timer_;
  float timerValue_ = 0.0f;
  std::string tickText_;  // reused so that publishing the text does not allocate
};

}  // namespace yg
