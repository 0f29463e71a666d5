/*
 * Registers the shared damager fields, with amount held as an int.
 */
#include "skills/damager_int_effect.h"

#include "platform/reflect.h"

namespace yg {

void DamagerIntEffect::Describe(KindBuilder<DamagerIntEffect>& k) { DescribeDamager(k); }

}  // namespace yg
