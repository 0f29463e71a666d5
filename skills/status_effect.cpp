/*
 * Rolls against chance first and looks for the hook only when the roll passes.
 */
#include "skills/status_effect.h"

#include "platform/random.h"
#include "platform/reflect.h"

namespace yg {

void StatusEffect::Describe(KindBuilder<StatusEffect>& k) {
  DescribeHook(k);
  k.Field("status", &StatusEffect::status);
  k.Field("duration", &StatusEffect::duration);
  k.Field("chance", &StatusEffect::chance);
}

void StatusEffect::ApplyEffect() {
  // With a chance of 25, a draw of 0.1 gives 10 and goes on, while 0.6 gives 60 and returns.
  if (GlobalRandom().Value() * 100.0f > chance) return;
  auto [statusable, found] = TryGetHook();
  if (found) statusable->AddStatus(status.Value(), StatusDuration());
}

}  // namespace yg
