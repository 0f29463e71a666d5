/*
 * Gathers targets while the skill is applied and hurts them together when the timed part ends.
 * Affect fills the list and starts the timer on the character; Unregister deals the damage,
 * empties the list and then lets TimedSkill finish.
 */
#include "skills/mjolnir.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void Mjolnir::Describe(KindBuilder<Mjolnir>& k) {
  k.Base<TimedSkill>();
  k.Field("timeBeforeImpact", &Mjolnir::timeBeforeImpact);
  k.Field("damage", &Mjolnir::damage);
  k.Field("playerConstant", &Mjolnir::playerConstant);
}

void Mjolnir::Initialize() {
  TimedSkill::Initialize();
  health_ = nullptr;
  // Dropping the list here means targets from an earlier use take no damage.
  affected_.clear();
}

void Mjolnir::Affect(SkillAffected& target) {
  Health* health = nullptr;
  if (TryGetComponentByTag(target, health)) {
    health_ = health;
    affected_.emplace_back(&target);
  }
  if (!HasTag(target, playerConstant.Get())) return;
  Transform& t = target.Owner().GetTransform();
  // Only offset.z counts: 2 puts the effect two forward vectors ahead of the character.
  SpawnEffect(t.Position() + t.Forward() * offset.z, t.Rotation() * Quaternion::Euler(0, 90, 0));
  Begin(timeBeforeImpact);
}

void Mjolnir::Unregister() {
  for (const Ref<SkillAffected>& entry : affected_) {
    SkillAffected* target = entry.Get();
    Health* health = nullptr;
    if (target && TryGetComponentByTag(*target, health)) health->Hurt(damage);
  }
  affected_.clear();
  TimedSkill::Unregister();
}

}  // namespace yg
