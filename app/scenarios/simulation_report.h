#pragma once
// SimulationReport: the figures of a batch of simulated runs, kept as counts and sums so that
// reports of shards merge exactly (counts summed, intervals recomputed from them). It is the
// same for the same seeds, content, character and policy however many workers played them;
// the machine figures (speed, memory) are kept apart in SimulationMachine.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "app/scenarios/proportion_statistics.h"
#include "app/scenarios/run_record.h"

namespace yg::scenarios {

// Which seeds: the `shard`-th of `shards` contiguous slices of firstSeed .. firstSeed+runs-1.
struct SimulationPlan {
  int firstSeed = 1;
  int runs = 1000;
  int shard = 1;
  int shards = 1;
  // This shard's seeds, in order.
  std::vector<int> Seeds() const;
};

struct SeedNote {
  int seed = 0;
  std::string level;  // "warning", "error", "crashed", "timed out"
  std::string message;
};

// The tally of the runs on one content folder.
struct ContentTally {
  std::string folder;
  std::string digest;  // of the folder's content files, so that shards of other content are refused
  long runs = 0;
  long finished = 0;   // runs that came to an end (not crashed, not cut)
  long won = 0;
  long died = 0;
  long stopped = 0;    // finished at the frame limit, neither won nor died
  std::map<int, long> deathsByLayer;
  std::map<std::string, long> deathsByEnemy;
  std::map<std::string, long> damageBySource;
  long goldEarned = 0;
  long goldSpent = 0;
  struct Taken {
    long runs = 0;
    long won = 0;
  };
  std::map<std::string, Taken> taken;  // by skill or item: bought, found or chosen
  long enemiesKilled = 0;
  long frames = 0;
  int longestSeed = 0;
  int longestFrames = 0;
  std::vector<SeedNote> failures;  // crashed and cut runs
  std::vector<SeedNote> problems;  // warnings and errors logged
  long warnings = 0;
  long errors = 0;

  void Add(const RunRecord& record);
  ProportionInterval WinRate() const { return WilsonInterval(won, finished); }
  // The skills and items whose runs win more often than kTakenWinLimit, in name order.
  std::vector<std::string> FlaggedTaken() const;
};

// No single skill or item should make the runs that take it win more often than this.
inline constexpr double kTakenWinLimit = 0.85;

struct SimulationComparison {
  ContentTally second;
  PairedCounts pairs;  // over the seeds finished on both
  DifferenceInterval Difference() const { return NewcombePairedDifference(pairs); }
  double McNemarP() const { return McNemarExactP(pairs.firstOnly, pairs.secondOnly); }
  // The difference is significant when its 95% interval leaves out zero.
  bool Significant() const;
};

struct SimulationReport {
  SimulationPlan plan;
  std::string policy;
  std::string character;
  double frameTime = 1.0 / 30.0;
  ContentTally first;
  std::optional<SimulationComparison> comparison;

  // Tallies records played on the first content.
  void AddRuns(const std::vector<RunRecord>& records);
  // Tallies the record of a seed played on the second content, paired with that seed's outcome
  // on the first (the report must have a comparison).
  void AddComparedRun(const RunRecord& second, const RunRecord& firstOutcome);
};

// Speed and memory of one play of a batch: differ from machine to machine and play to play.
struct SimulationMachine {
  int jobs = 1;
  double elapsedSeconds = 0;
  double workerCpuSeconds = 0;
  double gameSeconds = 0;
  long peakResidentKb = 0;
  long peakResidentKbFirst100 = 0;
  int slowestSeed = 0;
  double slowestSeconds = 0;
  void Add(const RunRecord& record, int index, double frameTime);
};

nlohmann::json ToJson(const SimulationReport& report);
// Throws std::runtime_error naming what is wrong with the report.
SimulationReport SimulationReportFromJson(const nlohmann::json& json);

// Merges shard reports of one plan: the same seeds, content, policy and character, every
// shard once. Returns an error (empty on success) and the merged report in `merged`.
std::string MergeSimulationReports(std::vector<SimulationReport> shards, SimulationReport& merged);

// The text report; the machine figures close it when given.
std::string FormatSimulationReport(const SimulationReport& report, const SimulationMachine* machine);

}  // namespace yg::scenarios
