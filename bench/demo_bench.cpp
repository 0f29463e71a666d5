// The demo scene frame by frame, and the bare timer it is built on, with their heap use.

#include <benchmark/benchmark.h>

#include <string_view>

#include "app/scenarios/demo_scene.h"
#include "bench/alloc_counter.h"
#include "foundation/timer.h"

namespace yg {
namespace {

// Past the horn and the landfall: from here on the raven's period is all that happens.
constexpr double kWarmUpSeconds = 8.0;

void BM_DemoFrame(benchmark::State& state) {
  Engine engine;
  scenarios::BuildDemoScene(engine, 1, [](double, std::string_view) {});
  engine.Run(static_cast<int>(scenarios::DemoFrames(kWarmUpSeconds)), scenarios::kDemoFrameTime);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) engine.Step(scenarios::kDemoFrameTime);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_DemoFrame);

void BM_TimerTick(benchmark::State& state) {
  Timer timer;
  int completions = 0;
  timer.Assign([&timer, &completions] {
    ++completions;
    timer.Start(1.0f);
  });
  timer.Start(1.0f);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    timer.Tick(1.0f / 30.0f);
    benchmark::DoNotOptimize(completions);
  }
  state.counters["allocs_per_tick"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_TimerTick);

}  // namespace
}  // namespace yg
