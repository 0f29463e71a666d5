/*
 * Trades health for a timed damage bonus. Affect checks the target, begins the timer, hurts and
 * spawns the effect, while Register and Unregister put the bonus and overlay in place and take
 * them back. The two share applied_, the amount currently added to the shared damage values.
 */
#include "skills/berseker_soul.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/render/particle_system.h"

namespace yg {

void BersekerSoul::Describe(KindBuilder<BersekerSoul>& k) {
  k.Base<TimedSkill>();
  k.Field("duration", &BersekerSoul::duration);
  k.Field("healthDamage", &BersekerSoul::healthDamage);
  k.Field("damageBonus", &BersekerSoul::damageBonus);
  k.Field("effectSpeed", &BersekerSoul::effectSpeed);
  k.Field("playerSwordDamage", &BersekerSoul::playerSwordDamage);
  k.Field("playerArrowDamage", &BersekerSoul::playerArrowDamage);
  k.Field("bersekerOverlay", &BersekerSoul::bersekerOverlay);
}

void BersekerSoul::Affect(SkillAffected& target) {
  Health* health = nullptr;
  // Nothing is paid or started unless the target qualifies and the sword damage is set; a missing
  // arrow damage only goes without its bonus.
  if (!TryGetComponentByTag(target, health) || !playerSwordDamage) return;
  health_ = health;
  // The fury starts (or restarts) before the price is paid, as the timer does.
  Transform& t = target.Owner().GetTransform();
  // Place and rotation are read before the hurt, so the effect appears where the target stood
  // whatever the damage leads to.
  const Vector3 position = t.Position() + t.Forward() * offset.z + t.Up() * offset.y;
  const Quaternion rotation = t.Rotation();
  Begin(duration);
  health->Hurt(healthDamage);
  if (SceneObject* spawned = SpawnEffect(position, rotation))
    if (auto* particles = spawned->GetComponentInChildren<ParticleSystem>(true)) particles->simulationSpeed = effectSpeed;
}

void BersekerSoul::Initialize() {
  // Only the record is reset; the shared damage values are not touched here.
  applied_ = 0;
  TimedSkill::Initialize();
}

void BersekerSoul::AddBonus(int amount) {
  if (SharedValue<int>* sword = playerSwordDamage.Get()) sword->SetValue(sword->Value() + amount);
  if (SharedValue<int>* arrow = playerArrowDamage.Get()) arrow->SetValue(arrow->Value() + amount);
}

void BersekerSoul::Register() {
  if (SharedValue<bool>* overlay = bersekerOverlay.Get()) overlay->SetValue(true);
  // Noting the amount keeps the removal exact: if damageBonus goes from 5 to 8 during the fury,
  // Unregister still takes back 5.
  applied_ = damageBonus;
  AddBonus(applied_);
  TimedSkill::Register();
}

void BersekerSoul::Unregister() {
  if (SharedValue<bool>* overlay = bersekerOverlay.Get()) overlay->SetValue(false);
  AddBonus(-applied_);
  applied_ = 0;
  TimedSkill::Unregister();
}

}  // namespace yg
