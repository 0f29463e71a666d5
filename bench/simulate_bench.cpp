// The simulator's speed: one simulated run of the game's content in this process (game time per
// second of CPU), played as a worker plays it, on an engine that holds the content already
// (loading it is outside the measure, as the simulator loads it once for all its workers); and
// the worker pool over J processes (runs and game time per wall second), to check that J
// workers play about J times as fast as one.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_pool.h"
#include "app/scenarios/simulated_run.h"
#include "platform/engine.h"

namespace yg {
namespace {

void BM_SimulateRun(benchmark::State& state) {
  const auto content = DefaultContentFolder();
  int seed = 1;
  double gameSeconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto engine = std::make_unique<Engine>();
    if (!LoadGameContent(*engine, content).empty()) state.SkipWithError("the game's content has errors");
    state.ResumeTiming();
    scenarios::RunOptions options(seed++);
    const scenarios::RunRecord record = scenarios::PlaySimulatedRun(*engine, options);
    gameSeconds += record.frames * options.frameTime;
    state.PauseTiming();
    engine.reset();
    state.ResumeTiming();
  }
  state.counters["game_x"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["game_seconds_per_run"] = gameSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SimulateRun)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_SimulatePool(benchmark::State& state) {
  const auto content = DefaultContentFolder();
  const int jobs = static_cast<int>(state.range(0));
  // As the simulator does: the content loaded once, each worker playing on its copy.
  Engine loaded;
  if (!LoadGameContent(loaded, content).empty()) state.SkipWithError("the game's content has errors");
  scenarios::RunPool pool({jobs, 60}, [&loaded](int seed) {
    return scenarios::PlaySimulatedRun(loaded, scenarios::RunOptions(seed));
  });
  int next = 1;
  double gameSeconds = 0;
  int64_t runs = 0;
  for (auto _ : state) {
    std::vector<int> seeds;
    for (int i = 0; i < 8 * jobs; ++i) seeds.push_back(next++);
    for (const scenarios::RunRecord& r : pool.Run(seeds)) gameSeconds += r.frames * scenarios::RunOptions{}.frameTime;
    runs += static_cast<int64_t>(seeds.size());
  }
  state.counters["game_x"] = benchmark::Counter(gameSeconds, benchmark::Counter::kIsRate);
  state.counters["runs_per_second"] = benchmark::Counter(static_cast<double>(runs), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_SimulatePool)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

}  // namespace
}  // namespace yg
