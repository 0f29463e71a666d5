#pragma once
// DelayAction: runs an authored action once a delay of scaled time has passed.

#include <string_view>

#include "foundation/base_action.h"
#include "foundation/timer.h"
#include "platform/object/object.h"

namespace yg {

template <typename T>
class KindBuilder;

// While enabled, ticks a timer of `time` seconds by the frame's scaled delta and calls Act()
// when it ends. Disabling pauses the timer where it is; enabling restarts it from 0 when
// `startOnEnable` is set and otherwise leaves it as it was.
class DelayAction : public BaseAction {
 public:
  static constexpr std::string_view kKindName = "DelayAction";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<DelayAction>& k);

  // The action to run.
  Ref<BaseAction> action;
  // The delay in seconds; a change takes effect at the next start.
  float time = 0.0f;
  // Start the delay each time the component is enabled.
  bool startOnEnable = true;

  // Runs `action` at once; the delay is the timer calling Act at its end. A missing action
  // is reported as a warning and nothing runs.
  void Act() override;
  // Starts the delay again from 0 with the current `time`.
  void Restart();
  // Sets `time`; it takes effect at the next start.
  void SetTime(float value);

  // The delay's timer (idle, of duration 1, until first started).
  const Timer& GetTimer() const { return timer_; }

  void OnEnabled() override;
  void OnFrame() override;
  void RemapReferences(const ReferenceMap& map) override { map.Remap(action); }

 private:
  Timer timer_{1.0f};
};

}  // namespace yg
