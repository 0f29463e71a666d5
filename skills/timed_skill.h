#pragma once
// TimedSkill: a skill whose use leaves a lasting part that a timer takes back.

#include <string_view>

#include "foundation/timer.h"
#include "platform/reactive/shared_event.h"
#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;

// While the lasting part runs, the tick handler is registered on `onUpdate` (an authored
// per-frame event) and each raise advances the timer by the engine's frame time. Register
// applies the lasting part, Unregister (the timer's completion) takes it back.
//
// Used again while running, the timer restarts with the new length but the lasting part is not
// applied a second time: one use's worth of effect is in place until the last timer ends, and
// completion takes back exactly that.
class TimedSkill : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string_view KindName() const override { return "TimedSkill"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<TimedSkill>& k);

  // The per-frame event the lasting part counts down on.
  Ref<SharedEvent<>> onUpdate;

  const Timer& GetTimer() const { return timer_; }
  // True from Begin to the completion of the last timer.
  bool IsRunning() const { return running_; }
  // Advances the timer by the engine's frame time in seconds.
  void TimerTick();
  // Puts a lasting part kept with a run back (a resumed run): applied again, `ticked` seconds of
  // `length` already run.
  void RestoreRunning(float ticked, float length);

  // Idle again: the timer as new, the tick handler off onUpdate, the lasting part forgotten.
  void Initialize() override;

 protected:
  // Starts (or restarts) the timer for `duration` with Unregister as its completion, then
  // Register unless the lasting part is already running.
  void Begin(float duration);
  // Applies the lasting part; the base registers the tick handler (without an onUpdate event it
  // warns and runs Unregister at once). Overrides call it last.
  virtual void Register();
  // Takes the lasting part back; the base unregisters the tick handler. Overrides call it last.
  virtual void Unregister();

 private:
  Timer timer_;
  CallbackId tick_ = 0;
  Ref<SharedEvent<>> subscribed_;
  bool running_ = false;
};

}  // namespace yg
