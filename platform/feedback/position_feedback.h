#pragma once
// PositionFeedback: moves its object in a straight line to a destination over a duration of
// scaled time, starting when it first runs, then raises onArrived once.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/engine.h"
#include "platform/engine/run_state.h"
#include "platform/engine/scene_object.h"
#include "platform/math/vector.h"
#include "platform/reactive/signal.h"

namespace yg {

class PositionFeedback : public Component {
 public:
  static constexpr std::string_view kKindName = "PositionFeedback";
  // Where the object travels to, in world space (set before the first run to take effect).
  Vector3 destination = Vector3::zero;
  // Seconds the travel takes; 0 or less arrives on the first frame.
  float duration = 0.5f;
  // Raised once, on the frame the object reaches the destination.
  Signal<> onArrived;

  bool Arrived() const { return state_->arrived; }

  void OnFirstRun() override { state_->start = Owner().GetTransform().Position(); }
  void OnFrame() override {
    State& s = *state_;
    if (s.arrived) return;
    s.elapsed += GetEngine().GetTime().deltaTime;
    const float t = duration > 0.0f ? s.elapsed / duration : 1.0f;
    if (t < 1.0f) {
      Owner().GetTransform().SetPosition(s.start + (destination - s.start) * t);
      return;
    }
    Owner().GetTransform().SetPosition(destination);
    s.arrived = true;
    onArrived.Invoke();
  }

  template <typename K>
  static void Describe(K& k) {
    k.Field("destination", &PositionFeedback::destination);
    k.Field("duration", &PositionFeedback::duration);
    k.Field("onArrived", &PositionFeedback::onArrived);
  }

 private:
  struct State {
    Vector3 start;
    float elapsed = 0.0f;
    bool arrived = false;
  };
  RunState<State> state_;
};

}  // namespace yg
