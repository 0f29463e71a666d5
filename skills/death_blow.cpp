/*
 * Collects wounded targets as Affect reaches them and hurts those that remain when the timed skill
 * unregisters. Affect fills affected_, Unregister spends and empties it, and Initialize empties it
 * without dealing damage, so no mark survives a reset.
 */
#include "skills/death_blow.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void DeathBlow::Describe(KindBuilder<DeathBlow>& k) {
  k.Base<SkillBase>();
  k.Field("healthThreshold", &DeathBlow::healthThreshold);
  k.Field("playerTag", &DeathBlow::playerTag);
  k.Field("OnUpdate", &DeathBlow::onUpdate);
  k.Op("TimerTick", &DeathBlow::TimerTick);
}

void DeathBlow::Initialize() {
  TimedSkill::Initialize();
  affected_.clear();
  health_ = nullptr;
}

void DeathBlow::Affect(SkillAffected& target) {
  if (HasTag(target, playerTag.Get())) Begin(kDelay);
  Health* health = nullptr;
  if (!TryGetComponentByTag(target, health)) return;
  // A health without a maximum has no share to measure and is never marked.
  if (health->MaxHealth() <= 0) return;
  // Working in doubles keeps the fraction: at threshold 25, 20 of 80 gives 0.25 and is marked,
  // while 21 of 80 gives 0.2625 and is not.
  const double ratio = static_cast<double>(health->CurrentHealth()) / static_cast<double>(health->MaxHealth());
  if (ratio > static_cast<double>(healthThreshold) / 100.0) return;
  health_ = health;
  const Transform& t = target.Owner().GetTransform();
  SpawnEffect(t.Position(), t.Rotation());
  affected_.emplace_back(&target);
}

void DeathBlow::Unregister() {
  // A target can disappear or stop qualifying between the mark and this point, so both are checked
  // again.
  for (const Ref<SkillAffected>& entry : affected_) {
    SkillAffected* target = entry.Get();
    Health* health = nullptr;
    if (target && TryGetComponentByTag(*target, health)) health->Hurt(kDamage);
  }
  affected_.clear();
  TimedSkill::Unregister();
}

}  // namespace yg
