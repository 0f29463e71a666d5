/*
 * Advances a timer each frame and runs another action through Act when it ends. OnEnabled gives
 * the timer its callback before any start, and Restart begins the wait again on request.
 */
#include "foundation/delay_action.h"

#include <string>

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void DelayAction::OnEnabled() {
  // Act is virtual, so a derived action (RepeatAction) is called back through its own Act.
  timer_.Assign([this] { Act(); });
  if (startOnEnable) timer_.Start(time);
}

void DelayAction::OnFrame() { timer_.Tick(GetEngine().GetTime().deltaTime); }

void DelayAction::Restart() { timer_.Start(time); }

void DelayAction::SetTime(float value) { time = value; }

void DelayAction::Act() {
  // Looked up when the action runs, not when the delay starts, so a change to the field during the
  // wait takes effect.
  BaseAction* target = action.Get();
  if (!target) {
    LogWarning(std::string(KindName()) + " has no action to run");
    return;
  }
  target->Act();
}

void DelayAction::Describe(KindBuilder<DelayAction>& k) {
  k.Base<BaseAction>();
  k.Field("action", &DelayAction::action);
  k.Field("time", &DelayAction::time);
  k.Field("startOnEnable", &DelayAction::startOnEnable);
  k.Op("Restart", &DelayAction::Restart);
  k.Op("SetTime", &DelayAction::SetTime);
}

}  // namespace yg
