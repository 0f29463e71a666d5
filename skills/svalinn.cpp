/*
 * Raises playerDefense and the overlay flag while the timer runs. Affect starts it through Begin,
 * which calls Register only if no run is under way, and Unregister undoes both.
 */
#include "skills/svalinn.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void Svalinn::Describe(KindBuilder<Svalinn>& k) {
  k.Base<TimedSkill>();
  k.Field("duration", &Svalinn::duration);
  k.Field("playerDefense", &Svalinn::playerDefense);
  k.Field("svalinnOverlay", &Svalinn::svalinnOverlay);
}

void Svalinn::Affect(SkillAffected& target) {
  Health* health = nullptr;
  if (!TryGetComponentByTag(target, health)) return;
  health_ = health;
  Transform& t = target.Owner().GetTransform();
  SpawnEffect(t.Position() + t.Forward() * offset.z + t.Up() * offset.y, t.Rotation());
  Begin(duration);
}

void Svalinn::Register() {
  if (SharedValue<int>* defense = playerDefense.Get()) defense->SetValue(defense->Value() + kDefenseBonus);
  if (SharedValue<bool>* overlay = svalinnOverlay.Get()) overlay->SetValue(true);
  // Comes after the bonus: without an onUpdate event the base calls Unregister at once, so a
  // defense of 100 goes to 600 and back to 100.
  TimedSkill::Register();
}

void Svalinn::Unregister() {
  if (SharedValue<int>* defense = playerDefense.Get()) defense->SetValue(defense->Value() - kDefenseBonus);
  if (SharedValue<bool>* overlay = svalinnOverlay.Get()) overlay->SetValue(false);
  TimedSkill::Unregister();
}

}  // namespace yg
