/*
 * Begin starts the timer and calls Register unless already running; each raise of the subscribed
 * event then ticks the timer, whose completion runs Unregister.
 */
#include "skills/timed_skill.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void TimedSkill::Describe(KindBuilder<TimedSkill>& k) {
  k.Base<SkillBase>();
  k.Field("onUpdate", &TimedSkill::onUpdate);
  k.Op("TimerTick", &TimedSkill::TimerTick);
}

void TimedSkill::Initialize() {
  // Unsubscribes directly rather than through the virtual Unregister, so an override's take-back
  // does not run here.
  if (SharedEvent<>* event = subscribed_.Get()) event->Unsubscribe(tick_);
  timer_ = Timer();
  tick_ = 0;
  subscribed_ = nullptr;
  running_ = false;
}

void TimedSkill::TimerTick() {
  const Engine* engine = GetEngine();
  timer_.Tick(engine ? engine->GetTime().deltaTime : 0.0f);
}

void TimedSkill::RestoreRunning(float ticked, float length) {
  Begin(length);
  timer_.SetValue(ticked);
}

void TimedSkill::Begin(float duration) {
  timer_.Start(duration);
  timer_.Assign([this] { Unregister(); });
  if (running_) return;
  // Set before Register, which may run Unregister at once; set afterwards, the flag would stay
  // true with nothing running.
  running_ = true;
  Register();
}

void TimedSkill::Register() {
  SharedEvent<>* event = onUpdate.Get();
  if (!event) {
    // Nothing would ever count the timer down: the lasting part ends at once rather than
    // staying applied for good.
    LogWarning(Name() + " has no onUpdate event: its lasting part ends at once");
    Unregister();
    return;
  }
  // Remembered apart from onUpdate, so tick_ is later unsubscribed from the event that issued it
  // even if onUpdate has changed.
  subscribed_ = event;
  tick_ = event->Subscribe([this] { TimerTick(); });
}

void TimedSkill::Unregister() {
  if (SharedEvent<>* event = subscribed_.Get()) event->Unsubscribe(tick_);
  subscribed_ = nullptr;
  tick_ = 0;
  running_ = false;
}

}  // namespace yg
