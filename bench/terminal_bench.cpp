// The terminal front end drawing a battle: the scene's enemies with their bars and shields and
// the help line, into an 80x24 cell grid (what is copied to the terminal each frame).

#include <benchmark/benchmark.h>

#include <string>

#include "app/terminal/play_session.h"
#include "bench/alloc_counter.h"
#include "platform/engine.h"

namespace yg {
namespace {

void BM_TerminalFrame(benchmark::State& state) {
  Engine engine;
  terminal::SessionOptions options;
  options.autopilot = true;
  terminal::PlaySession session(engine, options);
  std::string error;
  if (!session.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  session.Front().Resize(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  constexpr float kFrame = 1.0f / 30.0f;
  // Play on until an enemy stands in view, then a second and a half more.
  int frames = 0;
  while (!session.Front().SceneView().NearestEnemy({540, 960}) && frames++ < 30 * 120) session.Frame({}, kFrame);
  for (int i = 0; i < 45; ++i) session.Frame({}, kFrame);
  if (!session.Front().SceneView().NearestEnemy({540, 960})) {
    state.SkipWithError("no battle came into view");
    return;
  }
  session.Front().Draw();
  bench::RunCountingAllocations(state, "frame", [&] {
    session.Front().Draw();
    benchmark::DoNotOptimize(session.Front().Grid().At(0, 0));
  });
}
BENCHMARK(BM_TerminalFrame)->Args({80, 24})->Args({200, 60})->Unit(benchmark::kMicrosecond);

// An interface screen: the shop of the front end's test screens (panels, buttons with labels,
// rich text, a radial fill), numbered buttons found by taps through the canvases.
void BM_TerminalScreenFrame(benchmark::State& state) {
  Engine engine;
  terminal::SessionOptions options;
  options.content = std::string(YG_SOURCE_DIR) + "/tests/app/terminal_screens";
  terminal::PlaySession session(engine, options);
  std::string error;
  if (!session.Start(error)) {
    state.SkipWithError(error.c_str());
    return;
  }
  constexpr float kFrame = 1.0f / 30.0f;
  for (int i = 0; i < 3; ++i) session.Frame({}, kFrame);
  const terminal::TerminalEvent start = terminal::TerminalEvent::Key('1');
  session.Frame({&start, 1}, kFrame);
  for (int i = 0; i < 5; ++i) session.Frame({}, kFrame);
  session.Front().Draw();
  bench::RunCountingAllocations(state, "frame", [&] {
    session.Front().Draw();
    benchmark::DoNotOptimize(session.Front().Grid().At(0, 0));
  });
}
BENCHMARK(BM_TerminalScreenFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
