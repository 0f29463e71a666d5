// The simulator on the small battle content of the run tests: the same report whatever the
// number of workers, shards merging into the whole, merges of the wrong shards refused, a
// plainly stronger enemy lowering the win rate significantly, the run pool cutting a hanging run
// and reporting a crashing one, and each run's summary the one a single run of its seed gives;
// on the game's content, the character chosen (or refused); the skills and items whose runs win
// too often flagged, and the balance targets checked, on small hand-made tallies.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <thread>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_pool.h"
#include "app/scenarios/simulation_balance_page.h"
#include "app/scenarios/simulated_run.h"
#include "app/scenarios/simulation.h"
#include "platform/app_info/app_info.h"

namespace yg::scenarios {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kSimulatedContent = YG_SOURCE_DIR "/tests/content/battle";
constexpr int kSimulatedRuns = 6;

SimulationOptions SimOptions(int jobs, int shard = 1, int shards = 1) {
  SimulationOptions options;
  options.plan = {1, kSimulatedRuns, shard, shards};
  options.jobs = jobs;
  options.content = kSimulatedContent;
  return options;
}

std::string ReportJson(const SimulationReport& report) { return ToJson(report).dump(1); }

// One play of the whole plan, shared by the tests that read it.
struct Simulations : ::testing::Test {
  static void SetUpTestSuite() {
    whole = new SimulationResult(RunSimulation(SimOptions(1)));
    ASSERT_EQ(whole->error, "");
  }
  static void TearDownTestSuite() { delete whole; }
  static SimulationResult* whole;
};
SimulationResult* Simulations::whole = nullptr;

TEST_F(Simulations, SameReportWhateverTheWorkersAndEachSummaryReplaysItsSeed) {
  const SimulationResult parallel = RunSimulation(SimOptions(4));
  ASSERT_EQ(parallel.error, "");
  EXPECT_EQ(ReportJson(parallel.report), ReportJson(whole->report));
  const ContentTally& t = whole->report.first;
  EXPECT_EQ(t.runs, kSimulatedRuns);
  EXPECT_EQ(t.finished, kSimulatedRuns);
  EXPECT_EQ(t.won, kSimulatedRuns);  // the battle content is won by the careful autopilot
  EXPECT_GT(t.goldEarned, 0);
  EXPECT_GT(t.frames, 0);
  EXPECT_EQ(t.warnings + t.errors, 0);
  EXPECT_EQ(whole->report.character, "");
  EXPECT_EQ(whole->machine.jobs, 1);
  EXPECT_GT(whole->machine.gameSeconds, 0);

  // A worker's run of seed 3 is the run a single process plays for seed 3.
  RunPool pool({2, 60}, [](int seed) { return PlaySimulatedRun(kSimulatedContent, RunOptions(seed)); });
  const std::vector<RunRecord> pooled = pool.Run({3});
  const RunRecord here = PlaySimulatedRun(kSimulatedContent, RunOptions(3));
  EXPECT_THAT(here.summary, HasSubstr("summary: seed 3, won"));
  EXPECT_EQ(pooled[0].summary, here.summary);
}

TEST_F(Simulations, ShardsMergeIntoTheWholeAndWrongSetsAreRefused) {
  std::vector<SimulationReport> shards;
  for (const int k : {3, 1, 2}) {
    const SimulationResult shard = RunSimulation(SimOptions(2, k, 3));
    ASSERT_EQ(shard.error, "");
    EXPECT_EQ(shard.report.first.runs, 2);
    // Through JSON, as shards travel between machines.
    shards.push_back(SimulationReportFromJson(nlohmann::json::parse(ToJson(shard.report).dump())));
  }
  SimulationReport merged;
  ASSERT_EQ(MergeSimulationReports(shards, merged), "");
  EXPECT_EQ(ReportJson(merged), ReportJson(whole->report));

  SimulationReport refused;
  EXPECT_THAT(MergeSimulationReports({shards[0], shards[1]}, refused), HasSubstr("shard 2/3 (seeds 3..4) is missing"));
  EXPECT_THAT(MergeSimulationReports({shards[0], shards[1], shards[2], shards[1]}, refused), HasSubstr("given twice"));
  SimulationReport other = shards[0];
  other.plan.runs = 7;
  EXPECT_THAT(MergeSimulationReports({other, shards[1], shards[2]}, refused), HasSubstr("not of the same plan"));
  other = shards[0];
  other.first.digest = "0";
  EXPECT_THAT(MergeSimulationReports({other, shards[1], shards[2]}, refused), HasSubstr("other content"));
}

TEST_F(Simulations, StrongerEnemiesLowerTheWinRateSignificantly) {
  // A copy of the content whose Draugr hits a hundred times harder.
  const fs::path copy = fs::temp_directory_path() / ("yg_stronger_" + std::to_string(::getpid()));
  fs::remove_all(copy);
  fs::copy(kSimulatedContent, copy, fs::copy_options::recursive);
  std::ifstream in(copy / "enemies.json");
  std::stringstream text;
  text << in.rdbuf();
  in.close();
  const std::string stronger = std::regex_replace(text.str(), std::regex("\"4 \\+ x\""), "\"400 + x\"");
  ASSERT_NE(stronger, text.str());
  std::ofstream(copy / "enemies.json") << stronger;

  SimulationOptions options = SimOptions(4);
  options.plan.runs = 8;
  options.compare = copy;
  const SimulationResult result = RunSimulation(options);
  fs::remove_all(copy);
  ASSERT_EQ(result.error, "");
  ASSERT_TRUE(result.report.comparison);
  const SimulationComparison& c = *result.report.comparison;
  EXPECT_EQ(c.second.won, 0);
  EXPECT_EQ(c.second.died, 8);
  EXPECT_EQ(c.pairs.firstOnly, 8);
  EXPECT_TRUE(c.Significant());
  EXPECT_LT(c.Difference().high, 0.0);
  EXPECT_LT(c.McNemarP(), 0.01);
  EXPECT_EQ(c.second.deathsByEnemy.at("Draugr"), 8);
  EXPECT_THAT(FormatSimulationReport(result.report, nullptr), HasSubstr("significant: the second content lowers"));
}

TEST(RunPool, AHangingRunIsCutAndACrashingOneReportedWhileTheOthersGoOn) {
  RunPool pool({3, 0.5}, [](int seed) {
    if (seed == 2) for (;;) ::pause();
    if (seed == 3) std::abort();
    if (seed == 4) throw std::runtime_error("no such level");
    RunRecord record;
    record.seed = seed;
    record.won = seed % 2 == 1;
    record.frames = seed * 10;
    return record;
  });
  const std::vector<RunRecord> records = pool.Run({1, 2, 3, 4, 5});
  ASSERT_EQ(records.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(records[i].seed, i + 1);
  EXPECT_EQ(records[0].status, RunRecord::Status::Finished);
  EXPECT_EQ(records[0].frames, 10);
  EXPECT_EQ(records[1].status, RunRecord::Status::TimedOut);
  EXPECT_THAT(records[1].failure, HasSubstr("killed"));
  EXPECT_EQ(records[2].status, RunRecord::Status::Crashed);
  EXPECT_THAT(records[2].failure, HasSubstr("signal 6"));
  EXPECT_EQ(records[3].status, RunRecord::Status::Crashed);
  EXPECT_THAT(records[3].failure, HasSubstr("no such level"));
  EXPECT_EQ(records[4].status, RunRecord::Status::Finished);

  SimulationReport report;
  report.AddRuns(records);
  EXPECT_EQ(report.first.finished, 2);
  ASSERT_EQ(report.first.failures.size(), 3u);
  EXPECT_EQ(report.first.failures[0].seed, 2);
  EXPECT_EQ(report.first.failures[0].level, "timed out");
  EXPECT_THAT(FormatSimulationReport(report, nullptr), HasSubstr("seed 3 crashed: killed by signal 6"));
}

// Every run of the game's content comes to an end, won or fallen, well before the frame limit,
// whichever way the autopilot plays: over a range of seeds (12 and 59 among them, runs that
// once stalled or lost the hero's maximum health), in forked workers.
TEST(GameRuns, EverySeedOfARangeEndsWonOrFallenWithNothingLogged) {
  // As `yggrun simulate` plays them: without a data folder (a demo played earlier in this process
  // leaves its own behind).
  const fs::path kept = Application().persistentDataPath;
  Application().persistentDataPath.clear();
  for (const char* policy : {"careful", "reckless"}) {
    SCOPED_TRACE(policy);
    SimulationOptions options;
    options.plan = {1, 64, 1, 1};
    options.jobs = 4;
    options.timeLimitSeconds = 300;
    options.content = DefaultContentFolder();
    options.policy = policy;
    const SimulationResult result = RunSimulation(options);
    ASSERT_EQ(result.error, "");
    const ContentTally& t = result.report.first;
    EXPECT_EQ(t.runs, 64);
    EXPECT_EQ(t.finished, 64);
    EXPECT_EQ(t.stopped, 0) << "a run stopped at the frame limit, seed " << t.longestSeed;
    EXPECT_EQ(t.won + t.died, 64);
    for (const SeedNote& failure : t.failures)
      ADD_FAILURE() << "seed " << failure.seed << " " << failure.level << ": " << failure.message;
    EXPECT_EQ(t.warnings + t.errors, 0) << (t.problems.empty() ? std::string() : t.problems.front().message);
    EXPECT_LT(t.longestFrames, RunOptions().maxFrames / 2);
  }
  Application().persistentDataPath = kept;
}

TEST(SimulatedCharacters, AnUnlockedCharacterIsPlayedAndUnknownOrLockedOnesAreRefusedByName) {
  SimulationOptions options;
  options.plan = {1, 1, 1, 1};
  options.content = DefaultContentFolder();
  options.character = "Sigrid";
  const SimulationResult played = RunSimulation(options);
  ASSERT_EQ(played.error, "");
  EXPECT_EQ(played.report.character, "Sigrid");
  EXPECT_EQ(played.report.first.finished, 1);
  EXPECT_EQ(played.report.first.warnings + played.report.first.errors, 0);

  options.character = "Odin";
  const SimulationResult unknown = RunSimulation(options);
  EXPECT_THAT(unknown.error, HasSubstr("--character Odin: no such character (the characters are: Sigrid, Bjorn"));
  EXPECT_EQ(unknown.report.first.runs, 0);
  options.character = "Bjorn";  // a new game unlocks only Sigrid
  EXPECT_THAT(RunSimulation(options).error, HasSubstr("--character Bjorn: the character is locked in a new game (unlocked: Sigrid"));

  // Content without characters (played without one by the tests above) has none to choose.
  options.content = kSimulatedContent;
  options.character = "Sigrid";
  EXPECT_THAT(RunSimulation(options).error, HasSubstr("--character Sigrid: the content has no characters"));
}

// A finished run that took `taken`.
RunRecord Took(int seed, bool won, std::vector<std::string> taken) {
  RunRecord r;
  r.seed = seed;
  r.won = won;
  r.died = !won;
  r.taken = std::move(taken);
  return r;
}

// Runs 1..`runs` won `won` times, taking `name` (when given) in each of them.
std::vector<RunRecord> Runs(int first, int runs, int won, const std::string& name) {
  std::vector<RunRecord> records;
  for (int i = 0; i < runs; ++i)
    records.push_back(Took(first + i, i < won, name.empty() ? std::vector<std::string>{} : std::vector<std::string>{name}));
  return records;
}

TEST(SimulatedTaken, SkillsAndItemsWhoseRunsWinMoreThan85PercentAreFlagged) {
  SimulationReport report;
  report.AddRuns(Runs(1, 40, 40, "Mjolnir"));     // 100%, the interval above 85% too
  report.AddRuns(Runs(21, 10, 9, "Whetstone"));   // 90%, too few runs to be sure
  report.AddRuns(Runs(31, 20, 17, "IronRing"));   // exactly 85%: not over
  report.AddRuns(Runs(51, 40, 8, "Mead"));        // 20%
  const ContentTally& t = report.first;
  EXPECT_EQ(t.FlaggedTaken(), (std::vector<std::string>{"Mjolnir", "Whetstone"}));

  const std::string text = FormatSimulationReport(report, nullptr);
  EXPECT_THAT(text, HasSubstr("FLAGGED: the runs that take Mjolnir, Whetstone win more than 85%"));
  EXPECT_THAT(text, HasSubstr("Mjolnir          40 of 40 (100.0%, 95% interval 91.2% to 100.0%)  FLAG: its runs win more than the limit\n"));
  EXPECT_THAT(text, ::testing::ContainsRegex("Whetstone +9 of 10 .*FLAG: .*reaches below"));
  EXPECT_THAT(text, ::testing::ContainsRegex("IronRing +17 of 20 \\(85.0%[^\n]*\\)\n"));

  const nlohmann::json json = ToJson(report);
  EXPECT_EQ(json["content"]["takenOverLimit"], nlohmann::json({"Mjolnir", "Whetstone"}));
  EXPECT_TRUE(json["content"]["taken"]["Whetstone"]["overLimit"].get<bool>());
  EXPECT_FALSE(json["content"]["taken"]["Whetstone"]["clearlyOverLimit"].get<bool>());
  EXPECT_FALSE(json["content"]["taken"]["IronRing"]["overLimit"].get<bool>());
  // The flags come from the counts, so they survive the JSON a shard travels in.
  EXPECT_EQ(SimulationReportFromJson(json).first.FlaggedTaken(), t.FlaggedTaken());

  SimulationReport plain;
  plain.AddRuns(Runs(1, 10, 5, "Mead"));
  EXPECT_THAT(FormatSimulationReport(plain, nullptr), HasSubstr("85% check        no skill or item's runs win more than 85%"));
}

TEST(BalanceTargets, TheCarefulBandTheRecklessGapAndThe85PercentLimit) {
  struct Case {
    int carefulWon, recklessWon;  // of 2,000 runs each
    int mjolnirRuns, mjolnirWon;  // careful runs that took Mjolnir
    bool band, gap, limit;
  };
  const Case cases[] = {
      {1000, 300, 100, 60, true, true, true},     // 50%, well inside
      {1230, 300, 100, 60, false, true, true},    // 61.5%: above the band
      {820, 300, 100, 60, false, true, true},     // 41%: its interval reaches below 40%
      {1000, 960, 100, 60, true, false, true},    // reckless 48%: within reach of careful
      {1000, 300, 100, 90, true, true, false},    // Mjolnir's runs win 90%
  };
  for (const Case& c : cases) {
    SimulationReport careful, reckless;
    careful.AddRuns(Runs(1, c.mjolnirRuns, c.mjolnirWon, "Mjolnir"));
    careful.AddRuns(Runs(1 + c.mjolnirRuns, 2000 - c.mjolnirRuns, c.carefulWon - c.mjolnirWon, ""));
    reckless.AddRuns(Runs(1, 2000, c.recklessWon, ""));
    const std::vector<BalanceTarget> targets = CheckBalanceTargets(careful, reckless);
    ASSERT_EQ(targets.size(), 3u);
    SCOPED_TRACE(::testing::Message() << "careful " << c.carefulWon << ", reckless " << c.recklessWon);
    EXPECT_EQ(targets[0].met, c.band);
    EXPECT_EQ(targets[1].met, c.gap);
    EXPECT_EQ(targets[2].met, c.limit);
  }
}

}  // namespace
}  // namespace yg::scenarios
