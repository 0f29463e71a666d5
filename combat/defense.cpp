/*
 * Answers each hit with one signal, onParry or onProtected, so a listener to onProtected alone
 * hears nothing of a parried hit.
 */
#include "combat/defense.h"

#include <algorithm>
#include <cstdint>

#include "platform/reflect.h"

namespace yg {

void Defense::ProtectFromDamage(int damage) {
  if (Invincible()) {
    onParry.Invoke();
    return;
  }
  // Wide arithmetic: an authored defense far below zero must not overflow.
  const int64_t reduced = static_cast<int64_t>(damage) - DefenseAmount();
  // A negative defense would push the result above the hit, so the hit is the cap: damage 5 with
  // defense -3 gives 8, clamped to 5. For damage -2 both bounds are 0, since std::clamp needs low
  // <= high.
  const int64_t upper = std::max(damage, 0);
  onProtected.Invoke(static_cast<int>(std::clamp<int64_t>(reduced, 0, upper)));
}

void Defense::Describe(KindBuilder<Defense>& k) {
  k.Field("defenseAmount", &Defense::defenseAmount);
  k.Field("invincible", &Defense::invincible);
  k.Field("multiplier", &Defense::multiplier);
  k.Field("onParry", &Defense::onParry);
  k.Field("onProtected", &Defense::onProtected);
  k.Op("ProtectFromDamage", &Defense::ProtectFromDamage);
}

}  // namespace yg
