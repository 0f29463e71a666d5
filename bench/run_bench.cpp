// A whole run on the game's content, stepped headless: frames per second of the travel.

#include <benchmark/benchmark.h>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"

namespace yg {
namespace {

void BM_RunTravel(benchmark::State& state) {
  int64_t frames = 0;
  for (auto _ : state) {
    Engine engine;
    scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{static_cast<int>(state.range(0))},
                               nullptr);
    frames += run.Play().frames;
  }
  state.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kIsRate);
  state.counters["frames_per_run"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_RunTravel)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yg
