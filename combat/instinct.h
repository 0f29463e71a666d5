#pragma once
// Instinct: a slow-motion effect lasting a few seconds of real time.
//
// It holds the time scale's slowdown layer and releases it at its end: a pause taken meanwhile
// sits above it, so the end of the slow motion never lifts a pause.
//
// The engine caps the real length of a frame (maximumDeltaTime), not its scaled length: lowering
// that cap with the time scale would stretch the slow motion past its real-time duration, and
// leaving it at one fixed step afterwards would slow every later frame longer than that step
// (a 30 fps front end would run at 60 % speed). The instinct therefore leaves the cap alone and,
// at its end, puts back the fixed step that held when it started.
//
// An instinct still running when its component is disabled (the hero's scene unloading: the run
// over, back to the title) puts normal speed back there, so that the title and the next run do
// not go slowed; it raises nothing then, since whoever listened may be going away with the scene.

#include <string_view>

#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

class Instinct : public Component {
 public:
  static constexpr std::string_view kKindName = "Instinct";
  // The fixed step and the longest frame at normal speed.
  static constexpr float kStep = 0.02f;
  static void Describe(KindBuilder<Instinct>& k);

  // A percentage.
  ValueRef<float> chanceToTrigger{100.0f};
  ValueRef<float> timeScale{0.5f};
  // Seconds of real time.
  ValueRef<float> duration{3.0f};
  Signal<> onStartInstinct;
  Signal<> onEndInstinct;
  Timer timer{1.0f};

  // Triggers when a draw in 0..100 is at most chanceToTrigger.
  void TryTrigger();
  // Slows time to timeScale, and the fixed step with it, for `duration` real seconds (a second
  // trigger restarts the count).
  void Trigger();
  // Its slowdown released and the fixed step from before the instinct back.
  void OnComplete();
  bool Active() const { return state_->active; }

  void OnEnabled() override;
  void OnFrame() override;
  void OnDisabled() override;

 private:
  struct State {
    bool active = false;
    float fixedStep = kStep;
  };
  // Its slowdown released and the fixed step back; nothing raised.
  void RestoreTime();
  RunState<State> state_;
};

}  // namespace yg
