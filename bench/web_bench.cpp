// The browser front end's cost per game: frames stepped at 30 a second with each one built and
// encoded as the page receives it (changes since the last frame).
// - BM_WebRunFrame: the game's own run on a phone-sized screen (its HUD, its camera, the scene
//   drawn as marks and sprites), fought by the autopilot for its first minute; figures for the
//   frames with an enemy of a battle in view, and for all frames.
// - BM_WebBattleFrame: a battle arena of N enemies with every object drawn as a sprite.
// Counters: the share of one core a game takes at 30 frames a second, bytes sent per frame,
// and heap allocations per frame.

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "app/web/frame_builder.h"
#include "app/web/message_codec.h"
#include "bench/alloc_counter.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace yg {
namespace {

void DrawAsSprites(SceneObject& object) {
  if (!object.GetComponent<SpriteRenderer>()) object.AddComponent<SpriteRenderer>().sprite = object.Name();
  for (const auto& child : object.Children()) DrawAsSprites(*child);
}

void BM_WebBattleFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  engine.GetScreen().width = 1170;
  engine.GetScreen().height = 2532;
  scenarios::BuildBattleArena(engine, static_cast<int>(state.range(0)));
  constexpr float kFrame = 1.0f / 30.0f;
  engine.Step(kFrame);
  Scene& scene = *engine.Scenes().ActiveScene();
  for (const auto& root : scene.Roots()) DrawAsSprites(*root);
  SceneObject& view = engine.CreateObject("View");
  view.GetTransform().SetPosition(Vector3(0, 0, -20));
  view.AddComponent<Camera>().orthographic = true;
  view.GetComponent<Camera>()->orthographicSize = 12;

  web::FrameBuilder builder;
  web::FrameMessage frame;
  std::string bytes;
  for (int i = 0; i < 300; ++i) {
    engine.Step(kFrame);
    builder.Build(engine, frame);
    web::EncodeFrame(frame, bytes);
  }
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0, sent = 0, items = 0;
  for (auto _ : state) {
    engine.Step(kFrame);
    builder.Build(engine, frame);
    web::EncodeFrame(frame, bytes);
    sent += static_cast<int64_t>(bytes.size());
    items += static_cast<int64_t>(builder.Items().size());
    ++frames;
  }
  const double n = static_cast<double>(frames);
  state.counters["core_share_at_30fps"] =
      benchmark::Counter(n / 30.0, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["bytes_per_frame"] = static_cast<double>(sent) / n;
  state.counters["items_drawn"] = static_cast<double>(items) / n;
  state.counters["allocs_per_frame"] = static_cast<double>(bench::AllocationCount() - before) / n;
}
BENCHMARK(BM_WebBattleFrame)->Arg(3)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_WebRunFrame(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  double battleSeconds = 0, allSeconds = 0;
  int64_t battleFrames = 0, allFrames = 0, battleBytes = 0, allBytes = 0;
  uint64_t battleAllocations = 0, drawAllocations = 0;
  for (auto _ : state) {
    state.PauseTiming();
    {
      Engine engine;
      engine.GetScreen().width = 1170;
      engine.GetScreen().height = 2532;
      scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions(1), nullptr);
      if (!run.Errors().empty()) {
        state.SkipWithError("the game's content has errors");
        return;
      }
      run.Start();
      web::FrameBuilder builder;
      web::FrameMessage frame;
      std::string bytes;
      state.ResumeTiming();
      for (int i = 0; i < 30 * 60 && !run.Ended() && !run.Died(); ++i) {
        const uint64_t allocations = bench::AllocationCount();
        const auto start = Clock::now();
        run.Step();
        const uint64_t stepped = bench::AllocationCount();
        builder.Build(engine, frame);
        web::EncodeFrame(frame, bytes);
        const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
        const uint64_t allocated = bench::AllocationCount() - allocations;
        const uint64_t drawnAllocated = bench::AllocationCount() - stepped;
        // An enemy of a battle is in view: its energy bar is drawn (tag 3 in the top bits).
        bool battle = false;
        for (const web::DrawItem& item : builder.Items()) battle = battle || item.id >> 29 == 3;
        allSeconds += seconds;
        allBytes += static_cast<int64_t>(bytes.size());
        ++allFrames;
        if (battle) {
          battleSeconds += seconds;
          battleBytes += static_cast<int64_t>(bytes.size());
          battleAllocations += allocated;
          drawAllocations += drawnAllocated;
          ++battleFrames;
        }
      }
      state.PauseTiming();
    }
    state.ResumeTiming();
  }
  const double b = static_cast<double>(std::max<int64_t>(1, battleFrames));
  const double a = static_cast<double>(std::max<int64_t>(1, allFrames));
  state.counters["battle_core_share_at_30fps"] = battleSeconds / b * 30;
  state.counters["battle_bytes_per_frame"] = static_cast<double>(battleBytes) / b;
  state.counters["battle_allocs_per_frame"] = static_cast<double>(battleAllocations) / b;
  state.counters["battle_draw_allocs_per_frame"] = static_cast<double>(drawAllocations) / b;
  state.counters["battle_frames"] = static_cast<double>(battleFrames) / static_cast<double>(state.iterations());
  state.counters["run_core_share_at_30fps"] = allSeconds / a * 30;
  state.counters["run_bytes_per_frame"] = static_cast<double>(allBytes) / a;
}
BENCHMARK(BM_WebRunFrame)->Unit(benchmark::kMillisecond)->Iterations(2);

// Encoding alone: a frame of sixty changed items, half of them labels.
void BM_WebEncodeFrame(benchmark::State& state) {
  web::FrameMessage frame;
  for (uint32_t i = 0; i < 60; ++i)
    frame.changed.push_back(web::DrawItem{.id = i, .kind = i % 2 ? web::ItemKind::Text : web::ItemKind::Sprite,
                                          .x = static_cast<int16_t>(i), .text = "Merchant"});
  std::string bytes;
  for (auto _ : state) {
    web::EncodeFrame(frame, bytes);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.counters["bytes"] = static_cast<double>(bytes.size());
}
BENCHMARK(BM_WebEncodeFrame);

}  // namespace
}  // namespace yg
