// Frame dispatch and shared event raises against their hand-written baselines.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/scenarios/scenarios.h"
#include "bench/alloc_counter.h"
#include "platform/reactive.h"

namespace yg {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameDispatch(benchmark::State& state) {
  Engine engine;
  scenarios::BuildSpinnerScene(engine, static_cast<int>(state.range(0)));
  engine.Run(3, kFrame);
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) engine.Step(kFrame);
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameDispatch)->Arg(100)->Arg(10000);

// The same work as a Spinner's frame (read the frame time through a pointer,
// turn the angle), called through a plain virtual.
struct Turner {
  virtual ~Turner() = default;
  virtual void Tick() = 0;
};
struct SpinTurner : Turner {
  const Time* time = nullptr;
  float speed = 10, angle = 0;
  void Tick() override { angle += speed * time->deltaTime; }
};

void BM_BareVirtualCalls(benchmark::State& state) {
  Time time;
  time.deltaTime = kFrame;
  std::vector<std::unique_ptr<Turner>> turners;
  for (int i = 0; i < state.range(0); ++i) {
    auto t = std::make_unique<SpinTurner>();
    t->time = &time;
    t->speed = 10.0f + static_cast<float>(i % 7);
    turners.push_back(std::move(t));
  }
  for (auto _ : state) {
    for (auto& t : turners) t->Tick();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BareVirtualCalls)->Arg(100)->Arg(10000);

void BM_SharedEventRaise(benchmark::State& state) {
  SharedEvent<int> event;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](const int& v) { sum += v; }, false);
  int value = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    event.Raise(++value);
    benchmark::DoNotOptimize(sum);
  }
  state.counters["allocs_per_raise"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SharedEventRaise)->Arg(8);

void BM_StdFunctionCalls(benchmark::State& state) {
  std::vector<std::function<void(const int&)>> handlers;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) handlers.emplace_back([&sum](const int& v) { sum += v; });
  int value = 0;
  for (auto _ : state) {
    ++value;
    for (auto& h : handlers) h(value);
    benchmark::DoNotOptimize(sum);
  }
}
BENCHMARK(BM_StdFunctionCalls)->Arg(8);

}  // namespace
}  // namespace yg

BENCHMARK_MAIN();
