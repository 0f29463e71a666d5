// Frame dispatch and shared event raises against their hand-written baselines.

#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <vector>

#include "app/scenarios/scenarios.h"
#include "app/scenarios/spinner.h"
#include "bench/alloc_counter.h"
#include "platform/reactive.h"

namespace yg {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_FrameDispatch(benchmark::State& state) {
  Engine engine;
  scenarios::BuildSpinnerScene(engine, static_cast<int>(state.range(0)));
  engine.Run(3, kFrame);
  bench::RunCountingAllocations(state, "frame", [&] { engine.Step(kFrame); });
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

// The same calls on objects of a Spinner's size, allocated one by one as components are: the
// part of BM_FrameDispatch's cost that is the engine's own, apart from the memory a component
// takes (a Spinner fills a cache line, a SpinTurner half of one).
struct WideTurner : SpinTurner {
  char rest[sizeof(scenarios::Spinner) - sizeof(SpinTurner)] = {};
};

template <typename Kind>
void BareCalls(benchmark::State& state) {
  Time time;
  time.deltaTime = kFrame;
  std::vector<std::unique_ptr<Turner>> turners;
  for (int i = 0; i < state.range(0); ++i) {
    auto t = std::make_unique<Kind>();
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

void BM_BareVirtualCalls(benchmark::State& state) { BareCalls<SpinTurner>(state); }
BENCHMARK(BM_BareVirtualCalls)->Arg(100)->Arg(10000);

void BM_BareVirtualCallsSpinnerSize(benchmark::State& state) { BareCalls<WideTurner>(state); }
BENCHMARK(BM_BareVirtualCallsSpinnerSize)->Arg(10000);

void BM_SharedEventRaise(benchmark::State& state) {
  SharedEvent<int> event;
  int sum = 0;
  for (int i = 0; i < state.range(0); ++i) event.Subscribe([&sum](const int& v) { sum += v; }, false);
  int value = 0;
  bench::RunCountingAllocations(state, "raise", [&] {
    event.Raise(++value);
    benchmark::DoNotOptimize(sum);
  });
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
