/*
 * Stores the character's formula value as the new maximum and passes any gain on to the current
 * hit points.
 */
#include "combat/character_health_linker.h"

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

void CharacterHealthLinker::SetReference(Character& c) {
  int maximum = 0;
  if (!reference || !ValueAt(c, maximum)) return;
  // Read before SetValue overwrites it. With 35 hit points, a maximum going from 100 to 120 gives
  // 55.
  const int before = reference->Value();
  reference->SetValue(maximum);
  if (maximum > before && health)
    health->SetValue(MathUtility::SaturatingAdd(health->Value(), static_cast<int64_t>(maximum) - before));
}

void CharacterHealthLinker::Describe(KindBuilder<CharacterHealthLinker>& k) {
  DescribeStat(k);
  k.Field("health", &CharacterHealthLinker::health);
}

}  // namespace yg
