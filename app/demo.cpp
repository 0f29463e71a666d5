#include "app/demo.h"

#include <cstdio>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/scenarios/demo_scene.h"
#include "platform/engine.h"
#include "platform/log.h"

namespace yg {

namespace {
// Longer runs tell nothing new: the raven just goes on cawing.
constexpr double kMaxSeconds = 3600.0;
}  // namespace

int RunDemo(const DemoOptions& options) {
  Engine engine;
  StderrSink errors;
  ScopedSink attached(engine.Log(), errors);
  scenarios::PlayDemo(engine, options.seed, options.seconds, [](double time, std::string_view text) {
    const std::string line = scenarios::FormatDemoLine(time, text);
    std::fwrite(line.data(), 1, line.size(), stdout);
  });
  return std::fflush(stdout) == 0 ? 0 : 1;
}

void AddDemoCommand(CLI::App& app, int& status) {
  CLI::App* demo = app.add_subcommand("demo", "Run the demo scene headless and print what happens");
  auto options = std::make_shared<DemoOptions>();
  demo->add_option("--seconds", options->seconds, "Simulated seconds to run")
      ->capture_default_str()
      ->check(CLI::Range(0.0, kMaxSeconds));
  demo->add_option("--seed", options->seed, "Seed of the random draws")->capture_default_str();
  demo->callback([options, &status] { status = RunDemo(*options); });
}

}  // namespace yg
