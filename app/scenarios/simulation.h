#pragma once
// The simulator: plays the seeds of a plan on a content folder (and, to compare, on a second)
// with an autopilot policy, in worker processes, and tallies the runs into a SimulationReport.
// Shared by `yggrun simulate`, its tests and the benchmarks.

#include <filesystem>
#include <optional>
#include <string>

#include "app/scenarios/run_pool.h"
#include "app/scenarios/simulation_report.h"

namespace yg::scenarios {

struct SimulationOptions {
  SimulationPlan plan;
  int jobs = 1;
  double timeLimitSeconds = 60;
  std::filesystem::path content;
  std::optional<std::filesystem::path> compare;
  std::string policy = "careful";
  std::string character;  // empty: the content's starting character
  RunPool::Progress progress;
};

struct SimulationResult {
  std::string error;  // why nothing was played (bad options, content with errors); empty otherwise
  SimulationReport report;
  SimulationMachine machine;
};

SimulationResult RunSimulation(const SimulationOptions& options);

// A digest of the content files of a folder (their paths within it and their bytes), as hex.
std::string ContentDigest(const std::filesystem::path& folder);

}  // namespace yg::scenarios
