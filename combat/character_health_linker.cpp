/*
 * Writes a new maximum and adds any increase to the hit points: when 100 becomes 120, 70 hit
 * points become 90.
 */
#include "combat/character_health_linker.h"

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

void CharacterHealthLinker::SetReference(Character& c) {
  int maximum = 0;
  if (!reference || !ValueAt(c, maximum)) return;
  const int before = Write(maximum);
  // Read back because Write may have added others' bonuses to the formula value.
  const int after = reference->Value();
  if (after > before && health)
    health->SetValue(MathUtility::SaturatingAdd(health->Value(), static_cast<int64_t>(after) - before));
}

void CharacterHealthLinker::Describe(KindBuilder<CharacterHealthLinker>& k) {
  DescribeStat(k);
  k.Field("health", &CharacterHealthLinker::health);
}

}  // namespace yg
