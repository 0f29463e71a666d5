/*
 * Drops a target with a qualifying Level to level 1 and then spawns the effect; when the lookup
 * fails, neither happens and level_ keeps its previous value.
 */
#include "skills/curse.h"

#include "combat/level.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void Curse::Describe(KindBuilder<Curse>& k) { k.Base<SkillBase>(); }

void Curse::Affect(SkillAffected& target) {
  Level* level = nullptr;
  if (!TryGetComponentByTag(target, level)) return;
  level_ = level;
  level->SetLevel(1);
  const Transform& t = target.Owner().GetTransform();
  SpawnEffect(t.Position() + offset + t.Forward() * offset.z, t.Rotation());
}

}  // namespace yg
