/*
 * Configures the energy kind only when the library lacks it, so repeated calls keep the existing
 * settings.
 */
#include "energy/energy_settings.h"

#include "platform/energy/time_based_values.h"

namespace yg {

TimeBasedValues& EnergyLibrary() {
  TimeBasedValues& library = TimeBasedValuesLibrary();
  if (!library.IsConfigured(kEnergyKind)) library.Configure(kEnergyKind, kMaxEnergy, kEnergyRefillSeconds);
  return library;
}

}  // namespace yg
