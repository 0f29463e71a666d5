#pragma once
// The simulator's report as one self-contained HTML page of SVG charts drawn here (no script,
// no fetched file: it opens from the disk): the win rate with its interval by policy and by
// character, deaths by layer and by enemy, damage by source, gold earned and spent a run, each
// skill's and item's win rate with its interval against the 85 % line, and with `--compare`
// the two contents side by side as paired bars. Each bar carries its figure in `data-value`
// (and its interval in `data-low`, `data-high`), the same numbers as the JSON report.

#include <string>
#include <vector>

#include "app/scenarios/simulation_report.h"

namespace yg::scenarios {

struct HtmlReportSection {
  std::string title;  // "careful", "reckless" ... ("" for a single report)
  const SimulationReport* report = nullptr;
};

// The page of one or more reports of the same seeds (the balance page gives two policies).
std::string FormatSimulationHtml(const std::vector<HtmlReportSection>& sections, const std::string& heading);

}  // namespace yg::scenarios
