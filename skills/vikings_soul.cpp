/*
 * Raises the level of a target that passes the tag lookup, then spawns the effect where it stands.
 */
#include "skills/vikings_soul.h"

#include "combat/level.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void VikingsSoul::Describe(KindBuilder<VikingsSoul>& k) {
  k.Base<SkillBase>();
  k.Field("levelGain", &VikingsSoul::levelGain);
}

void VikingsSoul::Affect(SkillAffected& target) {
  Level* level = nullptr;
  // A failed lookup leaves level_ as it was and spawns no effect.
  if (!TryGetComponentByTag(target, level)) return;
  level_ = level;
  level->LevelUp(levelGain);
  const Transform& t = target.Owner().GetTransform();
  SpawnEffect(t.Position(), t.Rotation(), &target.Owner());
}

}  // namespace yg
