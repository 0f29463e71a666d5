/*
 * Heals a target with a qualifying Health, then resets its statuses if a Statusable qualifies too;
 * without the Health, the statuses are left alone as well.
 */
#include "skills/idunn_breeze.h"

#include "combat/health.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "skills/statusable.h"

namespace yg {

void IdunnBreeze::Describe(KindBuilder<IdunnBreeze>& k) { k.Base<SkillBase>(); }

void IdunnBreeze::Affect(SkillAffected& target) {
  Health* health = nullptr;
  if (!TryGetComponentByTag(target, health)) return;
  health_ = health;
  health->Heal(kHeal);
  Transform& t = target.Owner().GetTransform();
  // Rotating the offset before adding it makes the spawn point turn with the target.
  SpawnEffect(t.Position() + t.Rotation() * offset, t.Rotation(), &target.Owner());
  Statusable* statusable = nullptr;
  if (TryGetComponentByTag(target, statusable)) statusable->ResetStatus();
}

}  // namespace yg
