/*
 * Passes the authored status and duration to the target's AddStatus, so a repeated call while that
 * status is active changes nothing; a missing target is only logged.
 */
#include "skills/status_buttons.h"

#include "platform/reflect.h"
#include "skills/statusable.h"

namespace yg {

void StatusButtons::Describe(KindBuilder<StatusButtons>& k) {
  k.Field("status", &StatusButtons::status);
  k.Field("duration", &StatusButtons::duration);
  k.Field("target", &StatusButtons::target);
  k.Op("ApplyEffect", &StatusButtons::ApplyEffect);
}

void StatusButtons::ApplyEffect() {
  if (Statusable* statusable = target.Get()) statusable->AddStatus(status.Value(), duration);
  else LogWarning("StatusButtons has no target");
}

}  // namespace yg
