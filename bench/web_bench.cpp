// The browser front end's cost per game: a battle stepped at 30 frames a second with every
// frame built and encoded as the page receives it (changes since the last frame). Every object
// of the battle is drawn as a sprite seen by an orthographic camera, as a page would show it.
// Counters: the share of one core a game takes at 30 frames a second, bytes sent per frame,
// and heap allocations per frame.

#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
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
