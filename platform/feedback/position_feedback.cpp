/*
 * Places the object by the elapsed share of the path from its starting point instead of adding
 * small moves, so rounding does not build up: 0.25 s of 0.5 s is halfway.
 */
#include "platform/feedback/position_feedback.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"

namespace yg {

void PositionFeedback::OnFirstRun() { state_->start = Owner().GetTransform().Position(); }

void PositionFeedback::OnFrame() {
  State& s = *state_;
  if (s.arrived) return;
  s.elapsed += GetEngine().GetTime().deltaTime;
  const float t = duration > 0.0f ? s.elapsed / duration : 1.0f;
  if (t < 1.0f) {
    Owner().GetTransform().SetPosition(s.start + (destination - s.start) * t);
    return;
  }
  Owner().GetTransform().SetPosition(destination);
  // Set before the signal, so that handlers already see Arrived() as true.
  s.arrived = true;
  onArrived.Invoke();
}

}  // namespace yg
