/*
 * Forwards each operation to the shared library under the one energy kind; the action keeps no
 * amount itself, so every instance changes the same energy.
 */
#include "energy/energy_action.h"

#include "energy/energy_settings.h"
#include "platform/energy/time_based_values.h"
#include "platform/reflect.h"

namespace yg {

void EnergyAction::Add(int amount) { EnergyLibrary().Add(kEnergyKind, amount); }
void EnergyAction::Use(int amount) { EnergyLibrary().Use(kEnergyKind, amount); }
void EnergyAction::Set(int amount) { EnergyLibrary().Set(kEnergyKind, amount); }

void EnergyAction::Describe(KindBuilder<EnergyAction>& k) {
  k.Base<SharedAction>();
  k.Op("Add", &EnergyAction::Add);
  k.Op("Use", &EnergyAction::Use);
  k.Op("Set", &EnergyAction::Set);
}

}  // namespace yg
