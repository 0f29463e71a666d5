#pragma once
// The balance page: the figures of a careful and a reckless batch of simulated runs on the same
// seeds, checked against the game's balance targets, with the content's tuning levers (every
// formula, spawner, price, loot amount and table the content authors) and how to re-tune. It is
// written as Markdown by `yggrun simulate balance` (docs/balance.md).

#include <filesystem>
#include <string>
#include <vector>

#include "app/scenarios/simulation.h"

namespace yg::scenarios {

// The balance targets, as fractions of runs won.
inline constexpr double kCarefulWinLow = 0.40;
inline constexpr double kCarefulWinHigh = 0.60;

struct BalanceTarget {
  std::string target;
  std::string measured;
  bool met = false;
};

// The targets checked against a careful and a reckless report of the same seeds.
std::vector<BalanceTarget> CheckBalanceTargets(const SimulationReport& careful, const SimulationReport& reckless);

struct BalancePage {
  std::string command;  // the command that writes the page, shown in it
  std::filesystem::path content;
  SimulationResult careful;
  SimulationResult reckless;
};

std::string FormatBalancePage(const BalancePage& page);

}  // namespace yg::scenarios
