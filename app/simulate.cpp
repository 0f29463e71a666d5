/*
 * Implements `simulate` and its two subcommands, `merge` and `balance`. The command line fills an
 * options struct, which is translated into a simulation plan; the runs are played elsewhere and
 * come back as a report, which is formatted as text, JSON, Markdown or HTML and written out. Merge
 * plays nothing: it reads JSON reports of shards and joins them into one. Progress and error
 * messages go to standard error, so standard output carries just the report and can be piped.
 */
#include "app/simulate.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <CLI/CLI.hpp>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "app/scenarios/autopilot_policy.h"
#include "app/scenarios/content_folder.h"
#include "app/scenarios/simulation_balance_page.h"
#include "app/scenarios/simulation_html.h"
#include "app/scenarios/simulation.h"

namespace yg {

namespace {

// One struct serves all three commands. Merge uses the file list and the output fields; balance
// ignores the policy, comparison, shard and JSON fields.
struct SimulateOptions {
  int runs = 1000;
  int seed = 1;
  // hardware_concurrency may return 0 when the count is unknown, so at least one worker is used.
  int jobs = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  std::string character;
  std::string content;
  std::string policy = "careful";
  std::string compare;
  // One slice of one, which is the whole range of seeds.
  std::string shard = "1/1";
  double timeLimit = 60;
  bool json = false;
  std::string out;
  std::string html;
  std::vector<std::string> mergeFiles;
};

// "K/M" with 1 <= K <= M.
bool ParseShard(const std::string& text, int& shard, int& shards) {
  // `extra` catches text after the numbers: "2/4" converts two fields and passes, "2/4x" converts
  // three and is refused, and "2" converts one. "5/4" parses but fails the range test. The outputs
  // may have been written even when the result is false.
  char extra = 0;
  return std::sscanf(text.c_str(), "%d/%d%c", &shard, &shards, &extra) == 2 && shards >= 1 && shard >= 1 &&
         shard <= shards;
}

// "[#####.....] 420/1000 runs, 312.0 runs/s, 2 s left", redrawn in place on a terminal.
class ProgressBar {
 public:
  // Nothing is drawn when standard error is redirected, so logs stay free of redraws. The clock
  // starts at construction, so build the bar just before the runs begin.
  ProgressBar() : shown_(::isatty(STDERR_FILENO) == 1), started_(std::chrono::steady_clock::now()) {}
  void Show(int done, int total) {
    // A total of zero would otherwise divide by zero below.
    if (!shown_ || total <= 0) return;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - started_).count();
    const double rate = elapsed > 0 ? done / elapsed : 0.0;
    // Integer division rounds down: 420 of 1000 runs fills 12 of the 30 places, and the bar is
    // full only when the last run is done.
    const int width = 30, filled = done * width / total;
    std::fprintf(stderr, "\r[%s%s] %d/%d runs, %.1f runs/s, %.0f s left ", std::string(filled, '#').c_str(),
                 std::string(width - filled, '.').c_str(), done, total, rate, rate > 0 ? (total - done) / rate : 0.0);
    // Ends the redrawn line once the last run is in, so that later output starts on a line of its
    // own.
    if (done == total) std::fputc('\n', stderr);
    std::fflush(stderr);
  }

 private:
  bool shown_;
  std::chrono::steady_clock::time_point started_;
};

// Writes the report to --out or standard output; false (with a message) when it cannot.
bool Emit(const std::string& text, const std::string& out, const char* command) {
  if (out.empty()) {
    std::cout << text;
    // The flush makes a failed write to standard output visible in the result.
    return static_cast<bool>(std::cout.flush());
  }
  std::ofstream file(out, std::ios::binary | std::ios::trunc);
  file << text;
  // Closed before the test, because buffered text may fail to reach the disk only at this point;
  // testing earlier could report success for a cut file.
  file.close();
  if (!file) std::cerr << "yggrun " << command << ": cannot write " << out << '\n';
  return static_cast<bool>(file);
}

// Returns 1 for bad options, a failed simulation or a report that cannot be written, and also when
// the report was written but lists failed runs.
int RunSimulate(const SimulateOptions& o) {
  scenarios::SimulationOptions options;
  // Writes straight into the plan, which is why a bad shard has to stop the command here.
  if (!ParseShard(o.shard, options.plan.shard, options.plan.shards)) {
    std::cerr << "yggrun simulate: --shard " << o.shard << ": expected K/M with 1 <= K <= M\n";
    return 1;
  }
  options.plan.firstSeed = o.seed;
  options.plan.runs = o.runs;
  options.jobs = o.jobs;
  options.timeLimitSeconds = o.timeLimit;
  options.policy = o.policy;
  options.character = o.character;
  const ContentFolder content = FindContentFolder(o.content);
  if (!content.Found()) {
    std::cerr << "yggrun simulate: " << content.error << '\n';
    return 1;
  }
  options.content = content.path;
  if (!o.compare.empty()) {
    const ContentFolder compare = FindContentFolder(o.compare);
    if (!compare.Found()) {
      std::cerr << "yggrun simulate: --compare: " << compare.error << '\n';
      return 1;
    }
    options.compare = compare.path;
  }
  // The progress callback holds a shared pointer, so copies of it go on using the same bar and the
  // same start time.
  auto bar = std::make_shared<ProgressBar>();
  options.progress = [bar](int done, int total) { bar->Show(done, total); };
  scenarios::SimulationResult result;
  try {
    // Failure can arrive in two ways, as an exception or as text in `result.error`, and both are
    // handled.
    result = scenarios::RunSimulation(options);
  } catch (const std::exception& e) {  // the system refused a worker (fork, pipe)
    std::cerr << "yggrun simulate: " << e.what() << '\n';
    return 1;
  }
  if (!result.error.empty()) {
    std::cerr << "yggrun simulate: " << result.error << '\n';
    return 1;
  }
  // The machine's details are passed to the text form alone; the JSON is built from the report by
  // itself, and that is the form merge reads.
  const std::string text = o.json ? scenarios::ToJson(result.report).dump(2) + "\n"
                                  : scenarios::FormatSimulationReport(result.report, &result.machine);
  if (!Emit(text, o.out, "simulate")) return 1;
  // The page of charts comes in addition to the main report, which is already written if this step
  // fails.
  if (!o.html.empty() &&
      !Emit(scenarios::FormatSimulationHtml({{"", &result.report}}, "Yggrun: simulated runs"), o.html, "simulate"))
    return 1;
  // Runs that crashed or were cut are in the report; the exit code says there were some.
  const bool failed = !result.report.first.failures.empty() ||
                      (result.report.comparison && !result.report.comparison->second.failures.empty());
  return failed ? 1 : 0;
}

// The balance page: the same seeds played careful and then reckless, written as Markdown.
int RunBalance(const SimulateOptions& o, const std::string& command) {
  const ContentFolder content = FindContentFolder(o.content);
  if (!content.Found()) {
    std::cerr << "yggrun simulate balance: " << content.error << '\n';
    return 1;
  }
  scenarios::BalancePage page;
  page.command = command;
  page.content = content.path;
  // One bar spans both policies, so its rate and time left are measured over the whole job.
  auto bar = std::make_shared<ProgressBar>();
  for (const char* policy : {"careful", "reckless"}) {
    scenarios::SimulationOptions options;
    options.plan.firstSeed = o.seed;
    options.plan.runs = o.runs;
    options.jobs = o.jobs;
    options.timeLimitSeconds = o.timeLimit;
    options.policy = policy;
    options.character = o.character;
    options.content = content.path;
    // Tells which half of the page and of the progress bar this pass fills; it depends on
    // "careful" coming first in the list above.
    const bool first = std::string_view(policy) == "careful";
    // With 2000 runs the careful pass moves the bar from 0 to 2000 of 4000 and the reckless pass
    // from 2000 to 4000. The callback's own total is ignored, so the bar does not finish halfway.
    options.progress = [bar, first, runs = o.runs](int done, int) { bar->Show(done + (first ? 0 : runs), 2 * runs); };
    // A reference into the page, so the assignment below stores the result there directly.
    scenarios::SimulationResult& result = first ? page.careful : page.reckless;
    try {
      result = scenarios::RunSimulation(options);
    } catch (const std::exception& e) {
      std::cerr << "yggrun simulate balance: " << e.what() << '\n';
      return 1;
    }
    // An error in either policy ends the command before the page is written; a page with one half
    // is never produced.
    if (!result.error.empty()) {
      std::cerr << "yggrun simulate balance: " << result.error << '\n';
      return 1;
    }
  }
  if (!Emit(scenarios::FormatBalancePage(page), o.out, "simulate balance")) return 1;
  if (!o.html.empty() &&
      !Emit(scenarios::FormatSimulationHtml({{"careful", &page.careful.report}, {"reckless", &page.reckless.report}},
                                            "Yggrun: balance"),
            o.html, "simulate balance"))
    return 1;
  // Failed runs in either policy give exit code 1, although the page has been written by now.
  const bool failed = !page.careful.report.first.failures.empty() || !page.reckless.report.first.failures.empty();
  return failed ? 1 : 0;
}

// Reads the shard reports, joins them and writes the result. A file that cannot be read or parsed
// stops the merge, so no report is made from part of the list.
int RunMerge(const SimulateOptions& o) {
  std::vector<scenarios::SimulationReport> shards;
  for (const std::string& name : o.mergeFiles) {
    std::ifstream file(name, std::ios::binary);
    if (!file) {
      std::cerr << "yggrun simulate merge: cannot read " << name << '\n';
      return 1;
    }
    try {
      // Both the parsing and the conversion to a report are inside the try, so text that is not
      // JSON and JSON of the wrong shape are both reported with the file's name.
      shards.push_back(scenarios::SimulationReportFromJson(nlohmann::json::parse(file)));
    } catch (const std::exception& e) {
      std::cerr << "yggrun simulate merge: " << name << ": " << e.what() << '\n';
      return 1;
    }
  }
  scenarios::SimulationReport merged;
  // The reports are moved in, so `shards` must not be used afterwards. An empty string means the
  // merge succeeded.
  const std::string error = scenarios::MergeSimulationReports(std::move(shards), merged);
  if (!error.empty()) {
    std::cerr << "yggrun simulate merge: " << error << '\n';
    return 1;
  }
  // Shards may come from different machines, so no machine details are passed.
  const std::string text =
      o.json ? scenarios::ToJson(merged).dump(2) + "\n" : scenarios::FormatSimulationReport(merged, nullptr);
  if (!Emit(text, o.out, "simulate merge")) return 1;
  if (!o.html.empty() &&
      !Emit(scenarios::FormatSimulationHtml({{"", &merged}}, "Yggrun: simulated runs (merged)"), o.html, "simulate merge"))
    return 1;
  // Failed runs listed in the shards do not change this exit code; it only says that the merge was
  // written.
  return 0;
}

}  // namespace

void AddSimulateCommand(CLI::App& app, int& status) {
  CLI::App* simulate = app.add_subcommand("simulate", "Play many runs headless with the autopilot and report how they went");
  // Shared by `simulate` and `merge`, so --json, --out and --html set the same fields whether
  // given before or after the word merge.
  auto o = std::make_shared<SimulateOptions>();
  std::vector<std::string> policies;
  // The accepted names come from the policy list itself, so a policy added there is accepted by
  // --policy without a change here.
  for (const auto& p : scenarios::AutopilotPolicies()) policies.push_back(p.name);
  simulate->add_option("--runs", o->runs, "Runs to play (seeds S .. S+N-1)")->capture_default_str()->check(CLI::Range(1, 100000000));
  simulate->add_option("--seed", o->seed, "First seed")->capture_default_str();
  simulate->add_option("--jobs", o->jobs, "Worker processes (default: the number of cores)")->check(CLI::Range(1, 1024));
  simulate->add_option("--character", o->character, "Starting character (default: the content's)");
  simulate->add_option("--content", o->content, "Content folder (default: the game's content)");
  simulate->add_option("--policy", o->policy, "Autopilot policy")->capture_default_str()->check(CLI::IsMember(policies));
  simulate->add_option("--compare", o->compare, "Play the same seeds on a second content folder and compare");
  simulate->add_option("--shard", o->shard, "Play the K-th of M slices of the seeds (K/M)")->capture_default_str();
  simulate->add_option("--time-limit", o->timeLimit, "Wall-clock seconds a run may take before it is cut")
      ->capture_default_str()
      ->check(CLI::Range(0.01, 86400.0));
  simulate->add_flag("--json", o->json, "Print the report as JSON (for tools, and for merge)");
  simulate->add_option("--out", o->out, "Write the report to this file instead of standard output");
  simulate->add_option("--html", o->html, "Also write the report as a page of charts (self-contained HTML) to this file");

  CLI::App* merge = simulate->add_subcommand("merge", "Merge the JSON reports of the shards of one plan");
  merge->add_option("files", o->mergeFiles, "Shard reports (simulate --shard K/M --json)")->required();
  merge->add_flag("--json", o->json, "Print the merged report as JSON");
  merge->add_option("--out", o->out, "Write the merged report to this file");
  merge->add_option("--html", o->html, "Also write the merged report as a page of charts to this file");
  merge->callback([o, &status] { status = RunMerge(*o); });

  CLI::App* balance = simulate->add_subcommand(
      "balance", "Play the same seeds careful and reckless and write the balance page (Markdown) with the targets checked");
  // Balance has options of its own, so its default of 2000 runs leaves the 1000 of plain
  // `simulate` alone. The value is set before the option is added, so the help shows 2000.
  auto b = std::make_shared<SimulateOptions>();
  b->runs = 2000;
  balance->add_option("--runs", b->runs, "Runs to play with each policy")->capture_default_str()->check(CLI::Range(1, 100000000));
  balance->add_option("--seed", b->seed, "First seed")->capture_default_str();
  balance->add_option("--jobs", b->jobs, "Worker processes (default: the number of cores)")->check(CLI::Range(1, 1024));
  balance->add_option("--character", b->character, "Starting character (default: the content's)");
  balance->add_option("--content", b->content, "Content folder (default: the game's content)");
  balance->add_option("--time-limit", b->timeLimit, "Wall-clock seconds a run may take before it is cut")
      ->capture_default_str()
      ->check(CLI::Range(0.01, 86400.0));
  balance->add_option("--html", b->html, "Also write both reports as a page of charts (self-contained HTML) to this file");
  balance->add_option("--out", b->out, "Write the page to this file (docs/balance.md) instead of standard output");
  balance->callback([b, &status] {
    // The command shown on the page, without the machine's --jobs and with the paths as given.
    std::string command = fmt::format("yggrun simulate balance --runs {}", b->runs);
    // Values left at their defaults are omitted: 500 runs from seed 7 read "yggrun simulate
    // balance --runs 500 --seed 7", and with seed 1 the last part is dropped.
    if (b->seed != 1) command += fmt::format(" --seed {}", b->seed);
    if (!b->character.empty()) command += " --character " + b->character;
    if (!b->content.empty()) command += " --content " + b->content;
    if (!b->out.empty()) command += " --out " + b->out;
    status = RunBalance(*b, command);
  });
  // The parent's callback also runs when a subcommand was given. Without this test, merge or
  // balance would be followed by a full simulation that overwrites their `status`.
  simulate->callback([o, merge, balance, &status] {
    if (!merge->parsed() && !balance->parsed()) status = RunSimulate(*o);
  });
}

}  // namespace yg
