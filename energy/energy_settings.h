#pragma once
// The game's one time-based value: energy, kind 0, at most 8, one unit per 30 minutes.

namespace yg {

class TimeBasedValues;

constexpr int kEnergyKind = 0;
constexpr int kMaxEnergy = 8;
constexpr int kEnergyRefillSeconds = 1800;

// The process's library with the energy kind configured.
TimeBasedValues& EnergyLibrary();

}  // namespace yg
