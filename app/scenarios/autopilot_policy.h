#pragma once
// Autopilot policies: named ways for the autopilot to play, as parameters of the run scenario's
// options (how often it misreads a shield, how quickly it reacts and strikes, how it spends its
// gold at a merchant). "careful" is the autopilot as the demo plays it, so a careful run of a
// seed is `yggrun demo --seed` of it.

#include <string>
#include <string_view>
#include <vector>

#include "app/scenarios/run_scenario.h"

namespace yg::scenarios {

struct AutopilotPolicy {
  std::string name;
  std::string description;
  FightOptions fight;
  ShopOptions shop;
  // Sets this policy's parameters on the options of a run.
  void Apply(RunOptions& options) const {
    options.fightOptions = fight;
    options.shopOptions = shop;
  }
};

// Every policy, the default ("careful") first.
const std::vector<AutopilotPolicy>& AutopilotPolicies();
// The policy named `name`, or null.
const AutopilotPolicy* FindAutopilotPolicy(std::string_view name);

}  // namespace yg::scenarios
