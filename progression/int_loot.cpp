/*
 * Adds loot to a shared int; Take() reads the default amount and hands it to Take(int), which does
 * the work.
 */
#include "progression/int_loot.h"

#include <algorithm>

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

void IntLoot::Describe(KindBuilder<IntLoot>& k) {
  DescribeLootFields<IntLoot>(k);
  k.Field("maximum", &IntLoot::maximum);
  k.Op("Take", static_cast<void (IntLoot::*)(int)>(&IntLoot::Take));
}

void IntLoot::Take() { Take(defaultLoot.Value()); }

void IntLoot::Take(int value) {
  SharedValue<int>* target = appliedAsset.Get();
  if (!target) {
    LogWarning("IntLoot has no appliedAsset to add to");
    return;
  }
  const int current = target->Value();
  int next = MathUtility::SaturatingAdd(current, value);
  // The inner max protects a value already over the cap: current 12, cap 10 and gain 3 give
  // min(15, 12) = 12, while current 8 gives min(11, 10) = 10.
  if (const SharedValue<int>* cap = maximum.Get(); cap && value > 0) next = std::min(next, std::max(current, cap->Value()));
  target->SetValue(next);
}

}  // namespace yg
