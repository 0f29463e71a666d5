/*
 * Turns single run records into totals, and those totals into JSON, text and merged reports.
 * Records enter one at a time through the tallies' Add methods, which keep raw counts; rates,
 * intervals, flags and significance are worked out from those counts whenever they are needed, so
 * they never have to be combined themselves. A plan cut into shards is played piecewise, each
 * piece is written with ToJson and read back with SimulationReportFromJson, and
 * MergeSimulationReports checks that the pieces fit before summing them. Machine figures stay in
 * their own struct and reach only the text form, so the JSON holds nothing that depends on the
 * machine's speed.
 */
#include "app/scenarios/simulation_report.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace yg::scenarios {

using nlohmann::json;

// Cuts the runs into contiguous slices by integer division, each slice ending where the next
// begins, so the shards together cover every seed once. With firstSeed 1, 10 runs and 3 shards the
// slices are seeds 1..3, 4..6 and 7..10. With more shards than runs some slices are empty. Needs
// shards to be nonzero.
std::vector<int> SimulationPlan::Seeds() const {
  // Widened before multiplying, since runs times shard can exceed an int even when the quotient
  // fits.
  const long long begin = static_cast<long long>(runs) * (shard - 1) / shards;
  const long long end = static_cast<long long>(runs) * shard / shards;
  std::vector<int> seeds;
  seeds.reserve(static_cast<std::size_t>(std::max(0LL, end - begin)));
  for (long long i = begin; i < end; ++i) seeds.push_back(firstSeed + static_cast<int>(i));
  return seeds;
}

namespace {
// Meant for runs that did not finish: any status other than TimedOut reads as crashed, Finished
// included, so Add calls it only after testing the status.
const char* StatusText(RunRecord::Status status) {
  return status == RunRecord::Status::TimedOut ? "timed out" : "crashed";
}
}  // namespace

// Takes a record in two stages: what was logged counts for every run, the play figures only for
// finished ones. As a result runs equals finished plus the number of failures, and won is a share
// of finished, not of runs.
void ContentTally::Add(const RunRecord& r) {
  ++runs;
  // Done before the status test so that the warnings and errors of a crashed or timed-out run are
  // kept too.
  for (const RunProblem& p : r.problems) {
    problems.push_back({r.seed, p.level, p.message});
    // Any level other than "warning" is counted as an error.
    ++(p.level == "warning" ? warnings : errors);
  }
  // A failed run leaves here, so its partial gold, damage and frames do not distort the totals or
  // the averages taken over finished runs.
  if (r.status != RunRecord::Status::Finished) {
    failures.push_back({r.seed, StatusText(r.status), r.failure});
    return;
  }
  ++finished;
  if (r.won) ++won;
  if (r.died) {
    ++died;
    ++deathsByLayer[r.layer];
    ++deathsByEnemy[r.killer.empty() ? "(unknown)" : r.killer];
  }
  // A finished run that neither won nor died was cut off at the frame limit; it still counts in
  // the win rate's denominator.
  if (!r.won && !r.died) ++stopped;
  for (const auto& [source, damage] : r.damageBySource) damageBySource[source] += damage;
  goldEarned += r.goldEarned;
  goldSpent += r.goldSpent;
  // Each entry adds one run to its name, so the record should list a name once however often it
  // was taken; a repeat would count the same run twice.
  for (const std::string& name : r.taken) {
    Taken& t = taken[name];
    ++t.runs;
    if (r.won) ++t.won;
  }
  enemiesKilled += r.enemiesKilled;
  frames += r.frames;
  // The strict comparison keeps the earlier run on a tie, which is the lowest seed when records
  // arrive in seed order.
  if (r.frames > longestFrames) {
    longestFrames = r.frames;
    longestSeed = r.seed;
  }
}

// Compares wins with limit times runs, which needs no division, and the limit itself is not
// flagged. With a limit of 0.85, 20 runs are flagged from 18 wins: 17 is not more than 17. Sample
// size plays no part here; the interval is weighed where the flags are written out.
std::vector<std::string> ContentTally::FlaggedTaken() const {
  std::vector<std::string> flagged;
  for (const auto& [name, x] : taken)
    if (x.runs > 0 && static_cast<double>(x.won) > kTakenWinLimit * static_cast<double>(x.runs)) flagged.push_back(name);
  return flagged;
}

// True when the interval of the difference lies wholly on one side of zero: 0.01 to 0.05 is
// significant, -0.01 to 0.05 is not, nor is an interval that ends exactly at zero. Without any
// pairs there is nothing to judge, so the answer is false.
bool SimulationComparison::Significant() const {
  const DifferenceInterval d = Difference();
  return pairs.Pairs() > 0 && (d.low > 0 || d.high < 0);
}

void SimulationReport::AddRuns(const std::vector<RunRecord>& records) {
  for (const RunRecord& r : records) first.Add(r);
}

// Mind the order: `b` is the run on the second content and `a` the run of the same seed on the
// first. The caller must match the seeds, as they are not compared here. Only `b` is tallied; `a`
// has already gone into the first tally and serves for pairing alone.
void SimulationReport::AddComparedRun(const RunRecord& b, const RunRecord& a) {
  if (!comparison) comparison.emplace();
  comparison->second.Add(b);
  // A seed that failed on either content says nothing about which one wins more, so it forms no
  // pair. The number of pairs can therefore be lower than the number of runs.
  if (a.status != RunRecord::Status::Finished || b.status != RunRecord::Status::Finished) return;
  PairedCounts& p = comparison->pairs;
  // The conditional picks the counter itself, which is then incremented: `a` won and `b` lost adds
  // to firstOnly, the reverse to secondOnly.
  ++(a.won ? (b.won ? p.bothWon : p.firstOnly) : (b.won ? p.secondOnly : p.neitherWon));
}

// Counts failed runs as well, unlike the content tally, since they cost time and memory too.
// `index` is the run's position in the whole batch and carries on into the second content of a
// comparison.
void SimulationMachine::Add(const RunRecord& r, int index, double frameTime) {
  workerCpuSeconds += r.cpuSeconds;
  gameSeconds += r.frames * frameTime;
  peakResidentKb = std::max(peakResidentKb, r.peakResidentKb);
  // Kept beside the overall peak so that the two can be compared: a batch whose memory grows as it
  // goes on shows a higher overall figure.
  if (index < 100) peakResidentKbFirst100 = std::max(peakResidentKbFirst100, r.peakResidentKb);
  if (r.wallSeconds > slowestSeconds) {
    slowestSeconds = r.wallSeconds;
    slowestSeed = r.seed;
  }
}

// ---- JSON ----

namespace {

json RateJson(const ProportionInterval& p) { return {{"rate", p.rate}, {"low", p.low}, {"high", p.high}}; }

json NotesJson(const std::vector<SeedNote>& notes) {
  json list = json::array();
  for (const SeedNote& n : notes) list.push_back({{"seed", n.seed}, {"level", n.level}, {"message", n.message}});
  return list;
}

std::vector<SeedNote> NotesFromJson(const json& list) {
  std::vector<SeedNote> notes;
  for (const json& n : list)
    notes.push_back({n.at("seed").get<int>(), n.at("level").get<std::string>(), n.at("message").get<std::string>()});
  return notes;
}

// Writes the counts together with figures derived from them, such as rates, means and flags, for
// whoever reads the file. TallyFromJson ignores the derived ones, so a new count must be added to
// both functions and to MergeTally, while a new derived figure belongs only here.
json TallyJson(const ContentTally& t, double frameTime) {
  json layers = json::object();
  // JSON object keys are strings, so the layer number becomes text here and is parsed back on
  // reading.
  for (const auto& [layer, count] : t.deathsByLayer) layers[std::to_string(layer)] = count;
  json taken = json::object();
  for (const auto& [name, x] : t.taken) {
    const ProportionInterval rate = WilsonInterval(x.won, x.runs);
    // overLimit looks at the measured rate, clearlyOverLimit at the low end of its interval. With
    // a limit of 0.85, 9 wins in 10 runs give a rate of 0.90 but a low end near 0.60: over, yet
    // not clearly so.
    taken[name] = {{"runs", x.runs},
                   {"won", x.won},
                   {"winRate", RateJson(rate)},
                   {"overLimit", rate.rate > kTakenWinLimit},
                   {"clearlyOverLimit", rate.low > kTakenWinLimit}};
  }
  // Frames are summed over finished runs only, so they are divided by finished; a tally with none
  // gets 0 instead of a division by zero.
  const double meanFrames = t.finished > 0 ? static_cast<double>(t.frames) / static_cast<double>(t.finished) : 0.0;
  return {{"folder", t.folder},
          {"digest", t.digest},
          {"runs", t.runs},
          {"finished", t.finished},
          {"won", t.won},
          {"died", t.died},
          {"stopped", t.stopped},
          {"winRate", RateJson(t.WinRate())},
          {"deathsByLayer", layers},
          {"deathsByEnemy", t.deathsByEnemy},
          {"damageBySource", t.damageBySource},
          {"gold", {{"earned", t.goldEarned}, {"spent", t.goldSpent}}},
          {"taken", taken},
          {"takenWinLimit", kTakenWinLimit},
          {"takenOverLimit", t.FlaggedTaken()},
          {"enemiesKilled", t.enemiesKilled},
          {"frames", t.frames},
          {"meanFrames", meanFrames},
          {"meanGameSeconds", meanFrames * frameTime},
          {"longestRun", {{"seed", t.longestSeed}, {"frames", t.longestFrames}}},
          {"failures", NotesJson(t.failures)},
          {"problems", {{"warnings", t.warnings}, {"errors", t.errors}, {"list", NotesJson(t.problems)}}}};
}

// Every field is required: at() throws on a missing key and get() on a wrong type, and
// SimulationReportFromJson turns both into its own error.
ContentTally TallyFromJson(const json& j) {
  ContentTally t;
  t.folder = j.at("folder").get<std::string>();
  t.digest = j.at("digest").get<std::string>();
  t.runs = j.at("runs").get<long>();
  t.finished = j.at("finished").get<long>();
  t.won = j.at("won").get<long>();
  t.died = j.at("died").get<long>();
  t.stopped = j.at("stopped").get<long>();
  for (const auto& [layer, count] : j.at("deathsByLayer").items()) t.deathsByLayer[std::stoi(layer)] = count.get<long>();
  t.deathsByEnemy = j.at("deathsByEnemy").get<std::map<std::string, long>>();
  t.damageBySource = j.at("damageBySource").get<std::map<std::string, long>>();
  t.goldEarned = j.at("gold").at("earned").get<long>();
  t.goldSpent = j.at("gold").at("spent").get<long>();
  for (const auto& [name, x] : j.at("taken").items()) t.taken[name] = {x.at("runs").get<long>(), x.at("won").get<long>()};
  t.enemiesKilled = j.at("enemiesKilled").get<long>();
  t.frames = j.at("frames").get<long>();
  t.longestSeed = j.at("longestRun").at("seed").get<int>();
  t.longestFrames = j.at("longestRun").at("frames").get<int>();
  t.failures = NotesFromJson(j.at("failures"));
  t.warnings = j.at("problems").at("warnings").get<long>();
  t.errors = j.at("problems").at("errors").get<long>();
  t.problems = NotesFromJson(j.at("problems").at("list"));
  return t;
}

}  // namespace

// The plan's seeds are given as the first and last only, or as an empty array for a shard without
// runs. They are for the reader; loading works them out again from the plan.
json ToJson(const SimulationReport& r) {
  const std::vector<int> seeds = r.plan.Seeds();
  json out = {{"plan",
               {{"firstSeed", r.plan.firstSeed},
                {"runs", r.plan.runs},
                {"shard", r.plan.shard},
                {"shards", r.plan.shards},
                {"seeds", seeds.empty() ? json::array() : json::array({seeds.front(), seeds.back()})}}},
              {"policy", r.policy},
              {"character", r.character},
              {"frameTime", r.frameTime},
              {"content", TallyJson(r.first, r.frameTime)}};
  // The key is written only when a second content was played, and its presence is what tells the
  // reader to build a comparison. Difference, p-value and verdict follow from the pair counts and
  // are not read back.
  if (r.comparison) {
    const SimulationComparison& c = *r.comparison;
    const DifferenceInterval d = c.Difference();
    out["compare"] = {{"content", TallyJson(c.second, r.frameTime)},
                      {"pairs",
                       {{"bothWon", c.pairs.bothWon},
                        {"firstOnly", c.pairs.firstOnly},
                        {"secondOnly", c.pairs.secondOnly},
                        {"neitherWon", c.pairs.neitherWon}}},
                      {"difference", {{"value", d.difference}, {"low", d.low}, {"high", d.high}}},
                      {"mcnemarP", c.McNemarP()},
                      {"significant", c.Significant()}};
  }
  return out;
}

SimulationReport SimulationReportFromJson(const json& j) {
  try {
    SimulationReport r;
    const json& plan = j.at("plan");
    r.plan = {plan.at("firstSeed").get<int>(), plan.at("runs").get<int>(), plan.at("shard").get<int>(),
              plan.at("shards").get<int>()};
    // Checked before anything uses the plan: Seeds() divides by shards, and merging uses shard as
    // an index into an array of shards + 1 entries. Zero runs are accepted. This error is not a
    // json::exception, so it passes the catch below with its message unchanged.
    if (r.plan.runs < 0 || r.plan.shards < 1 || r.plan.shard < 1 || r.plan.shard > r.plan.shards)
      throw std::runtime_error("the plan's runs or shard are out of range");
    r.policy = j.at("policy").get<std::string>();
    r.character = j.at("character").get<std::string>();
    r.frameTime = j.at("frameTime").get<double>();
    r.first = TallyFromJson(j.at("content"));
    if (j.contains("compare")) {
      const json& c = j.at("compare");
      SimulationComparison comparison;
      comparison.second = TallyFromJson(c.at("content"));
      const json& p = c.at("pairs");
      comparison.pairs = {p.at("bothWon").get<long>(), p.at("firstOnly").get<long>(), p.at("secondOnly").get<long>(),
                          p.at("neitherWon").get<long>()};
      r.comparison = comparison;
    }
    return r;
  } catch (const json::exception& e) {
    throw std::runtime_error(std::string("not a simulation report: ") + e.what());
  }
}

// ---- Merging ----

namespace {

// Adds counts, never rates: 1 win of 2 and 9 of 10 make 10 of 12, or 83.3%, where averaging the
// two rates would give 70%. Folder and digest are left for the caller to set.
void MergeTally(ContentTally& into, const ContentTally& t) {
  into.runs += t.runs;
  into.finished += t.finished;
  into.won += t.won;
  into.died += t.died;
  into.stopped += t.stopped;
  for (const auto& [k, v] : t.deathsByLayer) into.deathsByLayer[k] += v;
  for (const auto& [k, v] : t.deathsByEnemy) into.deathsByEnemy[k] += v;
  for (const auto& [k, v] : t.damageBySource) into.damageBySource[k] += v;
  into.goldEarned += t.goldEarned;
  into.goldSpent += t.goldSpent;
  for (const auto& [k, v] : t.taken) {
    into.taken[k].runs += v.runs;
    into.taken[k].won += v.won;
  }
  into.enemiesKilled += t.enemiesKilled;
  into.frames += t.frames;
  // Shards come in seed order, so the first of equally long runs stays the lowest seed.
  if (t.longestFrames > into.longestFrames) {
    into.longestFrames = t.longestFrames;
    into.longestSeed = t.longestSeed;
  }
  // Appending in shard order keeps the notes in seed order, as if one process had played the whole
  // plan.
  into.failures.insert(into.failures.end(), t.failures.begin(), t.failures.end());
  into.problems.insert(into.problems.end(), t.problems.begin(), t.problems.end());
  into.warnings += t.warnings;
  into.errors += t.errors;
}

std::string SeedRange(const SimulationPlan& plan) {
  const std::vector<int> seeds = plan.Seeds();
  return seeds.empty() ? std::string("no seeds") : fmt::format("seeds {}..{}", seeds.front(), seeds.back());
}

}  // namespace

// Returns an empty string on success, otherwise the reason the shards do not fit. `merged` is
// written only once every check has passed, so a refused merge leaves it as it was. The shards are
// taken by value because they are sorted here, and may be given in any order.
std::string MergeSimulationReports(std::vector<SimulationReport> shards, SimulationReport& merged) {
  if (shards.empty()) return "no reports to merge";
  std::stable_sort(shards.begin(), shards.end(),
                   [](const SimulationReport& a, const SimulationReport& b) { return a.plan.shard < b.plan.shard; });
  const SimulationReport& head = shards.front();
  const int count = head.plan.shards;
  // Indexed by shard number from 1, so entry 0 stays unused.
  std::vector<int> seen(static_cast<std::size_t>(count) + 1, 0);
  for (const SimulationReport& s : shards) {
    // Comes first because the later checks rely on it: once the shard counts agree, the shard
    // number is a valid index into `seen`, and the slices are cut from the same seeds.
    if (s.plan.firstSeed != head.plan.firstSeed || s.plan.runs != head.plan.runs || s.plan.shards != count)
      return fmt::format("shard {}/{} ({} of {} runs from seed {}) is not of the same plan as shard {}/{} ({} runs from seed {}): "
                         "their seeds overlap or leave gaps",
                         s.plan.shard, s.plan.shards, SeedRange(s.plan), s.plan.runs, s.plan.firstSeed,
                         head.plan.shard, count, head.plan.runs, head.plan.firstSeed);
    if (s.policy != head.policy || s.character != head.character || s.frameTime != head.frameTime)
      return fmt::format("shard {}/{} was played with another policy, character or frame time", s.plan.shard, count);
    // Content is matched by digest, not by folder, so shards played from different paths can be
    // merged; the result shows the folder of the lowest shard. Presence of a comparison is tested
    // before the digests, which makes reading the head's comparison valid.
    if (s.first.digest != head.first.digest || s.comparison.has_value() != head.comparison.has_value() ||
        (s.comparison && s.comparison->second.digest != head.comparison->second.digest))
      return fmt::format("shard {}/{} was played on other content", s.plan.shard, count);
    // Failed runs are included in the count, so a shard played to its end matches its plan even
    // when some runs crashed.
    if (s.first.runs != static_cast<long>(s.plan.Seeds().size()))
      return fmt::format("shard {}/{} holds {} runs, not the {} of its {}", s.plan.shard, count, s.first.runs,
                         s.plan.Seeds().size(), SeedRange(s.plan));
    if (++seen[static_cast<std::size_t>(s.plan.shard)] > 1)
      return fmt::format("shard {}/{} ({}) is given twice: its seeds would count twice", s.plan.shard, count,
                         SeedRange(s.plan));
  }
  // The loop above has ruled out repeats, so a zero here is a real gap. Given shards 1 and 3 of 3,
  // this names 2/3 and its seeds, which is what has to be played to complete the set.
  for (int k = 1; k <= count; ++k)
    if (!seen[static_cast<std::size_t>(k)]) {
      SimulationPlan missing = head.plan;
      missing.shard = k;
      return fmt::format("shard {}/{} ({}) is missing", k, count, SeedRange(missing));
    }
  merged = SimulationReport{};
  // The whole plan as a single shard, so that Seeds() on the merged report spans every run.
  merged.plan = {head.plan.firstSeed, head.plan.runs, 1, 1};
  merged.policy = head.policy;
  merged.character = head.character;
  merged.frameTime = head.frameTime;
  merged.first.folder = head.first.folder;
  merged.first.digest = head.first.digest;
  // Created before the summing loop, which dereferences it for each shard that has a comparison;
  // the checks above ensure that either all have one or none has.
  if (head.comparison) {
    merged.comparison.emplace();
    merged.comparison->second.folder = head.comparison->second.folder;
    merged.comparison->second.digest = head.comparison->second.digest;
  }
  for (const SimulationReport& s : shards) {
    MergeTally(merged.first, s.first);
    if (s.comparison) {
      MergeTally(merged.comparison->second, s.comparison->second);
      PairedCounts& p = merged.comparison->pairs;
      p.bothWon += s.comparison->pairs.bothWon;
      p.firstOnly += s.comparison->pairs.firstOnly;
      p.secondOnly += s.comparison->pairs.secondOnly;
      p.neitherWon += s.comparison->pairs.neitherWon;
    }
  }
  return {};
}

// ---- Text ----

namespace {

std::string Percent(double x) { return fmt::format("{:.1f}%", 100 * x); }

std::string RateText(long won, long of) {
  const ProportionInterval p = WilsonInterval(won, of);
  return fmt::format("{} of {} ({}, 95% interval {} to {})", won, of, Percent(p.rate), Percent(p.low), Percent(p.high));
}

// A template because the maps differ in key type: layers are keyed by number, enemies and damage
// sources by name.
template <typename Map>
std::string CountsText(const Map& map) {
  if (map.empty()) return "none";
  std::string text;
  for (const auto& [k, v] : map) text += fmt::format("{}{}: {}", text.empty() ? "" : ", ", k, v);
  return text;
}

void WriteTally(std::string& out, const ContentTally& t, double frameTime) {
  // At least 1, so that a batch where no run finished prints averages of 0 instead of dividing by
  // zero.
  const double finished = static_cast<double>(std::max(1L, t.finished));
  out += fmt::format("  won              {}\n", RateText(t.won, t.finished));
  out += fmt::format("  died             {}; stopped at the frame limit {}; failed {}\n", t.died, t.stopped,
                     t.failures.size());
  out += fmt::format("  deaths by layer  {}\n", CountsText(t.deathsByLayer));
  out += fmt::format("  deaths by enemy  {}\n", CountsText(t.deathsByEnemy));
  out += fmt::format("  damage taken     {}\n", CountsText(t.damageBySource));
  out += fmt::format("  gold             earned {} ({:.1f} a run), spent {} ({:.1f} a run)\n", t.goldEarned,
                     static_cast<double>(t.goldEarned) / finished, t.goldSpent,
                     static_cast<double>(t.goldSpent) / finished);
  if (t.taken.empty()) {
    out += "  taken            no skill or item was taken\n";
  } else {
    out += "  taken            (runs that took it, bought, found or chosen, and how many of them were won)\n";
    for (const auto& [name, x] : t.taken) {
      const ProportionInterval p = WilsonInterval(x.won, x.runs);
      // No mark at or below the limit, a plain flag when even the low end of the interval is above
      // it, and a qualified flag when only the measured rate is, as happens with few runs.
      out += fmt::format("    {:<16} {}{}\n", name, RateText(x.won, x.runs),
                         p.rate <= kTakenWinLimit ? ""
                         : p.low > kTakenWinLimit ? "  FLAG: its runs win more than the limit"
                                                  : "  FLAG: its runs win more than the limit (the interval reaches below it)");
    }
  }
  const std::vector<std::string> flagged = t.FlaggedTaken();
  std::string names;
  for (const std::string& name : flagged) names += (names.empty() ? "" : ", ") + name;
  const std::string limit = fmt::format("{:.0f}%", 100 * kTakenWinLimit);
  // The label holds the limit, so its width is padded to 16 to stay in line with the fixed labels
  // of the other rows.
  out += flagged.empty() ? fmt::format("  {:<16} no skill or item's runs win more than {}\n", limit + " check", limit)
                         : fmt::format("  {:<16} FLAGGED: the runs that take {} win more than {}\n", limit + " check",
                                       names, limit);
  out += fmt::format("  enemies killed   {} ({:.1f} a run)\n", t.enemiesKilled,
                     static_cast<double>(t.enemiesKilled) / finished);
  out += fmt::format("  run length       {:.1f} frames, {:.1f} game seconds on average; longest: seed {} ({} frames)\n",
                     static_cast<double>(t.frames) / finished, static_cast<double>(t.frames) / finished * frameTime,
                     t.longestSeed, t.longestFrames);
  out += fmt::format("  logged           {} warning(s), {} error(s)\n", t.warnings, t.errors);
  for (const SeedNote& n : t.problems) out += fmt::format("    seed {}: {}: {}\n", n.seed, n.level, n.message);
  // For a failure the level holds the status text, so the line reads as a phrase: seed 7 timed
  // out, then the reason.
  for (const SeedNote& n : t.failures) out += fmt::format("  seed {} {}: {}\n", n.seed, n.level, n.message);
}

}  // namespace

// Pass null for `m` to leave out the machine section; the rest depends on the report alone, so
// equal reports give equal text.
std::string FormatSimulationReport(const SimulationReport& r, const SimulationMachine* m) {
  std::string out = fmt::format("yggrun simulate: {} run(s), {}{}, policy {}{}\n", r.first.runs, SeedRange(r.plan),
                                r.plan.shards > 1 ? fmt::format(" (shard {}/{})", r.plan.shard, r.plan.shards) : "",
                                r.policy, r.character.empty() ? "" : ", character " + r.character);
  out += fmt::format("content {} (digest {})\n", r.first.folder, r.first.digest);
  WriteTally(out, r.first, r.frameTime);
  if (r.comparison) {
    const SimulationComparison& c = *r.comparison;
    out += fmt::format("compared with {} (digest {})\n", c.second.folder, c.second.digest);
    WriteTally(out, c.second, r.frameTime);
    const DifferenceInterval d = c.Difference();
    out += fmt::format("  paired seeds     {}: won on both {}, on the first only {}, on the second only {}, on neither {}\n",
                       c.pairs.Pairs(), c.pairs.bothWon, c.pairs.firstOnly, c.pairs.secondOnly, c.pairs.neitherWon);
    // Differences are fractions and are shown in percentage points with a forced sign: 0.031
    // prints as +3.1.
    out += fmt::format("  difference       {:+.1f} points (second minus first), 95% interval {:+.1f} to {:+.1f} "
                       "(Newcombe); exact McNemar p = {:.4g}\n",
                       100 * d.difference, 100 * d.low, 100 * d.high, c.McNemarP());
    // The sign alone picks the wording, which is enough because a significant interval excludes
    // zero.
    out += c.Significant() ? fmt::format("  verdict          significant: the second content {} the win rate\n",
                                         d.difference < 0 ? "lowers" : "raises")
                           : "  verdict          not significant: no difference shown at 95%\n";
  }
  if (m) {
    // Game seconds simulated for each CPU second of the workers: 600 game seconds in 2 CPU seconds
    // give 300x. Elapsed time is not used, so running more workers does not by itself raise this
    // figure.
    const double rate = m->workerCpuSeconds > 0 ? m->gameSeconds / m->workerCpuSeconds : 0.0;
    out += "machine (differs from one play to the next)\n";
    // Runs a second counts the runs on both contents, since the elapsed time covers both.
    out += fmt::format("  {} worker(s), {:.2f} s elapsed, {:.1f} runs a second\n", m->jobs, m->elapsedSeconds,
                       m->elapsedSeconds > 0 ? static_cast<double>(r.first.runs + (r.comparison ? r.comparison->second.runs : 0)) / m->elapsedSeconds : 0.0);
    out += fmt::format("  game time        {:.0f}x per worker CPU second ({:.0f} game s in {:.2f} CPU s)\n", rate,
                       m->gameSeconds, m->workerCpuSeconds);
    out += fmt::format("  worker memory    peak resident {} KiB (over the first 100 runs: {} KiB)\n", m->peakResidentKb,
                       m->peakResidentKbFirst100);
    out += fmt::format("  slowest run      seed {} ({:.3f} s)\n", m->slowestSeed, m->slowestSeconds);
  }
  return out;
}

}  // namespace yg::scenarios
