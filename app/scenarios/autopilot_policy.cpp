/*
 * Holds the table of named autopilot policies and looks them up by name. The table is built once,
 * at the first request, and then stays unchanged for the rest of the program, so pointers handed
 * out by the lookup remain valid.
 */
#include "app/scenarios/autopilot_policy.h"

namespace yg::scenarios {

namespace {
std::vector<AutopilotPolicy> MakePolicies() {
  AutopilotPolicy careful{"careful",
                          "reads the shields (misreads one stroke in seven), waits for its moment; at a merchant "
                          "buys health when hurt, a skill while it has none, then the cheapest offers",
                          {},
                          {}};
  AutopilotPolicy reckless{"reckless",
                           "swings without reading the shields (half its strokes go into a guarded side); at a "
                           "merchant buys the dearest offer it can afford",
                           {},
                           {}};
  // Only the differences from the defaults are set. The chance applies when the enemy guards at
  // least one side; otherwise every stroke is open.
  reckless.fight.misreadChance = 0.5f;
  reckless.shop.spending = ShopOptions::Spending::DearestFirst;
  return {careful, reckless};
}
}  // namespace

const std::vector<AutopilotPolicy>& AutopilotPolicies() {
  static const std::vector<AutopilotPolicy> policies = MakePolicies();
  return policies;
}

const AutopilotPolicy* FindAutopilotPolicy(std::string_view name) {
  // Names must match exactly, including case.
  for (const AutopilotPolicy& policy : AutopilotPolicies())
    if (policy.name == name) return &policy;
  return nullptr;
}

}  // namespace yg::scenarios
