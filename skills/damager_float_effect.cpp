/*
 * Registers the fields of the shared damager base and adds none.
 */
#include "skills/damager_float_effect.h"

#include "platform/reflect.h"

namespace yg {

void DamagerFloatEffect::Describe(KindBuilder<DamagerFloatEffect>& k) { DescribeDamager(k); }

}  // namespace yg
