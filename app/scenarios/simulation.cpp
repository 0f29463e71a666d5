#include "app/scenarios/simulation.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "app/scenarios/autopilot_policy.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/simulated_run.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "progression/character.h"
#include "progression/character_data_database.h"
#include "progression/character_database.h"

namespace yg::scenarios {

std::string ContentDigest(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
    if (it->is_regular_file() && it->path().extension() == ".json") files.push_back(it->path());
  std::sort(files.begin(), files.end());
  // 64-bit FNV-1a over each file's relative path and bytes.
  uint64_t hash = 1469598103934665603ULL;
  const auto mix = [&hash](std::string_view bytes) {
    for (const unsigned char c : bytes) hash = (hash ^ c) * 1099511628211ULL;
    hash = (hash ^ 0xFF) * 1099511628211ULL;
  };
  for (const auto& file : files) {
    mix(file.lexically_relative(folder).generic_string());
    std::ifstream in(file, std::ios::binary);
    mix(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
  }
  return fmt::format("{:016x}", hash);
}

namespace {

// Loads a folder once, before any worker starts, so that content errors stop the batch at once,
// and settles the character the runs play: `id`, or the content's starting character when it is
// empty (left empty when the content has no characters). An unknown or locked character is an
// error naming the characters there are. A run is played from a new game, with no save: the
// characters unlocked are those the content unlocks at the start.
std::string CheckContent(const std::filesystem::path& folder, std::string& id) {
  Engine engine;
  RunScenario run(engine, folder, RunOptions{}, nullptr);
  if (!run.Errors().empty()) {
    std::ostringstream text;
    PrintContentErrors(run.Errors(), text);
    return fmt::format("the content of {} has errors; not starting\n{}", folder.string(), text.str());
  }
  auto* characters = engine.Assets().Find<CharacterDatabase>("Characters");
  auto* current = engine.Assets().Find<SharedValue<std::string>>("CurrentCharacter");
  if (!characters || !current) {
    if (id.empty()) return {};
    return fmt::format("--character {}: the content has no characters (no \"Characters\" database and "
                       "\"CurrentCharacter\" value)", id);
  }
  if (id.empty()) id = current->Value();
  characters->Initialize();
  std::string known;
  for (const std::string& key : characters->Keys()) known += (known.empty() ? "" : ", ") + key;
  if (!characters->Find(id))
    return fmt::format("--character {}: no such character (the characters are: {})", id, known);
  current->SetValue(id);
  // The records of who is unlocked live in the game scene.
  run.Start();
  run.Step();
  std::string unlocked;
  for (const std::string& key : characters->Keys())
    if (const CharacterData* record = CharacterDataDatabase::GetData(key); record && !record->Locked())
      unlocked += (unlocked.empty() ? "" : ", ") + key;
  const CharacterData* record = CharacterDataDatabase::GetData(id);
  if (!record || record->Locked())
    return fmt::format("--character {}: the character is locked in a new game (unlocked: {}; the characters are: {})",
                       id, unlocked.empty() ? "none" : unlocked, known);
  return {};
}

// Plays the seeds on `folder`, handing each record over in seed order.
void PlayAll(const SimulationOptions& options, const std::filesystem::path& folder, const AutopilotPolicy& policy,
             const std::string& character, const std::vector<int>& seeds, int offset, int total,
             const RunPool::Take& take) {
  // Loaded here once; every worker forked below plays on its own copy, never stepped before.
  Engine loaded;
  if (!LoadGameContent(loaded, folder).empty()) throw std::runtime_error("the content of " + folder.string() + " changed while loading");
  RunPool pool({options.jobs, options.timeLimitSeconds}, [&loaded, &policy, &character](int seed) {
    RunOptions run(seed);
    policy.Apply(run);
    run.character = character;
    return PlaySimulatedRun(loaded, run);
  });
  pool.Run(seeds, take, [&options, offset, total](int done, int) {
    if (options.progress) options.progress(offset + done, total);
  });
}

}  // namespace

SimulationResult RunSimulation(const SimulationOptions& options) {
  SimulationResult result;
  const SimulationPlan& plan = options.plan;
  if (plan.runs < 1 || plan.shards < 1 || plan.shard < 1 || plan.shard > plan.shards) {
    result.error = "the runs must be at least 1 and the shard K/M within 1 <= K <= M";
    return result;
  }
  const AutopilotPolicy* policy = FindAutopilotPolicy(options.policy);
  if (!policy) {
    std::string names;
    for (const AutopilotPolicy& p : AutopilotPolicies()) names += (names.empty() ? "" : ", ") + p.name;
    result.error = fmt::format("no policy \"{}\" (there are: {})", options.policy, names);
    return result;
  }
  std::string character = options.character;
  result.error = CheckContent(options.content, character);
  if (result.error.empty() && options.compare) {
    std::string compared = options.character.empty() ? character : options.character;
    result.error = CheckContent(*options.compare, compared);
    if (result.error.empty() && compared != character)
      result.error = fmt::format("the two contents start with different characters ({} and {}): choose one with --character",
                                 character, compared);
    if (!result.error.empty()) result.error = "--compare " + options.compare->string() + ": " + result.error;
  }
  if (!result.error.empty()) return result;
  // Hand the loader's memory back: every worker starts from this process's resident size.
  ::malloc_trim(0);

  SimulationReport& report = result.report;
  report.plan = plan;
  report.policy = policy->name;
  report.character = character;
  report.frameTime = RunOptions{}.frameTime;
  report.first.folder = options.content.string();
  report.first.digest = ContentDigest(options.content);

  const std::vector<int> seeds = plan.Seeds();
  const int total = static_cast<int>(seeds.size()) * (options.compare ? 2 : 1);
  SimulationMachine& machine = result.machine;
  machine.jobs = options.jobs;
  const auto started = std::chrono::steady_clock::now();
  // Only what pairing needs is kept of each first run; the rest goes straight into the tally.
  std::vector<RunRecord> outcomes;
  if (options.compare) outcomes.reserve(seeds.size());
  int index = 0;
  PlayAll(options, options.content, *policy, character, seeds, 0, total, [&](RunRecord&& record) {
    machine.Add(record, index++, report.frameTime);
    report.first.Add(record);
    if (options.compare) {
      RunRecord outcome;
      outcome.seed = record.seed;
      outcome.status = record.status;
      outcome.won = record.won;
      outcomes.push_back(outcome);
    }
  });
  if (options.compare) {
    report.comparison.emplace();
    report.comparison->second.folder = options.compare->string();
    report.comparison->second.digest = ContentDigest(*options.compare);
    std::size_t i = 0;
    PlayAll(options, *options.compare, *policy, character, seeds, static_cast<int>(seeds.size()), total,
            [&](RunRecord&& record) {
              machine.Add(record, index++, report.frameTime);
              report.AddComparedRun(record, outcomes[i++]);
            });
  }
  machine.elapsedSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return result;
}

}  // namespace yg::scenarios
