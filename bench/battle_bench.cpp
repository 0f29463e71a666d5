// A battle stepped headless: enemies on their home nodes charging one energy point a frame,
// travelling to the attack spots one at a time, winding up, striking and going home.

#include <benchmark/benchmark.h>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "bench/alloc_counter.h"

namespace yg {
namespace {

void BM_BattleFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  scenarios::BuildBattleArena(engine, static_cast<int>(state.range(0)));
  constexpr float kFrame = 1.0f / 30.0f;
  // Ten simulated seconds first: every enemy has charged and the attack cycle has gone round.
  for (int i = 0; i < 300; ++i) engine.Step(kFrame);
  bench::RunCountingAllocations(state, "frame", [&] { engine.Step(kFrame); });
}
BENCHMARK(BM_BattleFrame)->Arg(3)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
