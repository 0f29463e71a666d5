/*
 * Heals or hurts the hooked Health by an amount taken from the stack at the moment of the call.
 */
#include "skills/health_effect.h"

#include "platform/reflect.h"

namespace yg {

void HealthEffect::Describe(KindBuilder<HealthEffect>& k) {
  DescribeHook(k);
  k.Field("type", &HealthEffect::type);
  k.Field("amount", &HealthEffect::amount);
}

void HealthEffect::ApplyEffect() {
  if (stack <= 0) return;
  auto [health, found] = TryGetHook();
  if (!found) return;
  // With a StackResult of 0.5 and an amount of 5, the product 2.5 becomes 2 points.
  if (type == Type::Heal) health->Heal(AppliedAmount());
  else health->Hurt(AppliedAmount());
}

}  // namespace yg
