#include "progression/int_loot.h"

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

void IntLoot::Describe(KindBuilder<IntLoot>& k) {
  DescribeLootFields<IntLoot>(k);
  k.Op("Take", static_cast<void (IntLoot::*)(int)>(&IntLoot::Take));
}

void IntLoot::Take() { Take(defaultLoot.Value()); }

void IntLoot::Take(int value) {
  SharedValue<int>* target = appliedAsset.Get();
  if (!target) {
    LogWarning("IntLoot has no appliedAsset to add to");
    return;
  }
  target->SetValue(MathUtility::SaturatingAdd(target->Value(), value));
}

}  // namespace yg
