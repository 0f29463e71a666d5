#pragma once
// IdunnBlood: for a while, every enemy destroyed sends a healing orb to the character.

#include <string_view>

#include "platform/reactive/shared_event_listener.h"
#include "skills/timed_skill.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// Spawns its effect on every target (as a child); on a qualifying Health target it listens to
// onEnnemyDestroyed for `duration` seconds and creates orbTemplate where each destroyed enemy
// stood, sending it towards playerPosition. What the orb gives on arrival is the template's.
class IdunnBlood : public TimedSkill {
 public:
  using TimedSkill::TimedSkill;
  std::string_view KindName() const override { return "IdunnBlood"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<IdunnBlood>& k);

  // Read by no operation; kept for the orb's authoring.
  int healthGain = 5;
  float duration = 5.0f;
  Ref<SceneObjectEvent> onEnnemyDestroyed;
  Ref<Template> orbTemplate;
  Ref<SharedValue<Vector3>> playerPosition;

  void Affect(SkillAffected& target) override;
  void Initialize() override;
  // Sends an orb from the destroyed enemy; nothing when it is already gone.
  void GainMaxHealth(SceneObject* destroyed);
  // The tick handler of this skill.
  void TickTimer() { TimerTick(); }

 protected:
  void Register() override;
  void Unregister() override;

 private:
  Ref<Health> health_;
  Ref<SceneObjectEvent> listened_;
  CallbackId destroyed_ = 0;
};

}  // namespace yg
