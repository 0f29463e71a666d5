/*
 * Tells the holders registered on destroyCallback that this target is going away.
 */
#include "skills/skill_affected.h"

#include "platform/reflect.h"

namespace yg {

void SkillAffected::Describe(KindBuilder<SkillAffected>& k) { k.Base<Observable>(); }

void SkillAffected::OnDestroyed() {
  if (!destroyCallback.Empty()) destroyCallback.Invoke(*this);
}

}  // namespace yg
