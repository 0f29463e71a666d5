/*
 * Looks up a Statusable on the target by tag and gives it the authored status for the authored
 * time; without a match nothing changes, statusable_ included.
 */
#include "skills/helheim_breath.h"

#include "platform/reflect.h"
#include "skills/statusable.h"

namespace yg {

void HelheimBreath::Describe(KindBuilder<HelheimBreath>& k) {
  k.Base<SkillBase>();
  k.Field("status", &HelheimBreath::status);
  k.Field("duration", &HelheimBreath::duration);
}

void HelheimBreath::Affect(SkillAffected& target) {
  Statusable* statusable = nullptr;
  if (!TryGetComponentByTag(target, statusable)) return;
  statusable_ = statusable;
  statusable->AddStatus(status.Value(), static_cast<float>(duration));
}

}  // namespace yg
