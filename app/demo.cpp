#include "app/demo.h"

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/scenarios/content_folder.h"
#include "app/scenarios/demo_scene.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace yg {

namespace {
// Longer runs tell nothing new: the raven just goes on cawing.
constexpr double kMaxSeconds = 3600.0;

void Print(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stdout); }

int RunMuster(const DemoOptions& options) {
  Engine engine;
  StderrSink errors;
  ScopedSink attached(engine.Log(), errors);
  scenarios::PlayDemo(engine, options.seed, options.seconds,
                      [](double time, std::string_view text) { Print(scenarios::FormatDemoLine(time, text)); });
  return std::fflush(stdout) == 0 ? 0 : 1;
}

int RunTravel(const DemoOptions& options) {
  const ContentFolder content = FindContentFolder(options.content);
  if (!content.Found()) {
    std::fprintf(stderr, "yggrun demo: %s\n", content.error.c_str());
    return 1;
  }
  const std::filesystem::path& folder = content.path;
  Engine engine;
  scenarios::RunScenario run(engine, folder, scenarios::RunOptions{options.seed},
                             [](double time, std::string_view text) { Print(scenarios::FormatRunLine(time, text) + "\n"); });
  if (!run.Errors().empty()) {
    std::fflush(stdout);
    PrintContentErrors(run.Errors(), std::cerr);
    std::fprintf(stderr, "yggrun demo: the content of %s has errors; not starting\n", folder.string().c_str());
    return 1;
  }
  const scenarios::RunSummary summary = run.Play();
  // Dying is one way a run ends; only a run cut off by the frame limit is a failure.
  return std::fflush(stdout) == 0 && (summary.ended || summary.died) ? 0 : 1;
}
}  // namespace

int RunDemo(const DemoOptions& options) { return options.muster ? RunMuster(options) : RunTravel(options); }

void AddDemoCommand(CLI::App& app, int& status) {
  CLI::App* demo = app.add_subcommand("demo", "Play a run headless on the game's content and print what happens");
  auto options = std::make_shared<DemoOptions>();
  demo->add_option("--seed", options->seed, "Seed of the run's random draws")->capture_default_str();
  demo->add_option("--content", options->content, "Content folder (default: the game's content/)");
  demo->add_flag("--muster", options->muster, "Play the small frame-loop scene built in code instead");
  demo->add_option("--seconds", options->seconds, "Simulated seconds of the muster scene")
      ->capture_default_str()
      ->check(CLI::Range(0.0, kMaxSeconds));
  demo->callback([options, &status] { status = RunDemo(*options); });
}

}  // namespace yg
