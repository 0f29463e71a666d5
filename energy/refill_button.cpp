/*
 * Routes energy changes through the scene's behaviour instance, not the library directly, so
 * without one the amount stays as it was.
 */
#include "energy/refill_button.h"

#include "energy/energy_settings.h"
#include "platform/energy/time_based_values_behaviour.h"
#include "platform/reflect.h"

namespace yg {

void RefillButton::SetEnergy(int amount) {
  // Looked up on each call instead of being stored, so the button keeps no pointer between
  // presses.
  TimeBasedValuesBehaviour* behaviour = TimeBasedValuesBehaviour::Instance();
  if (!behaviour) {
    LogWarning("RefillButton: no TimeBasedValuesBehaviour in the scenes");
    return;
  }
  behaviour->Set(amount);
}

void RefillButton::FullRefillEnergy() { SetEnergy(kMaxEnergy); }

void RefillButton::Describe(KindBuilder<RefillButton>& k) {
  k.Op("SetEnergy", &RefillButton::SetEnergy);
  k.Op("FullRefillEnergy", &RefillButton::FullRefillEnergy);
}

}  // namespace yg
