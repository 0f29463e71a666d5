// The interface side of a frame: picking the element under a pointer among many, and a battle
// frame played through pointer input on the battle layer.

#include <benchmark/benchmark.h>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "bench/alloc_counter.h"
#include "combat/event_system_controls.h"
#include "platform/engine.h"
#include "platform/render.h"
#include "platform/ui.h"

namespace yg {
namespace {

// N images tiled over the canvas; the pointer rests on the first one drawn, so every element
// above it in drawing order is tested before it is found.
void BM_EventSystemPick(benchmark::State& state) {
  Engine engine;
  engine.GetScreen().width = 1080;
  engine.GetScreen().height = 1920;
  auto& events = engine.CreateObject("EventSystem").AddComponent<EventSystem>();
  SceneObject& root = engine.CreateObject("Canvas");
  root.AddComponent<RectTransform>();
  root.AddComponent<Canvas>();
  const int n = static_cast<int>(state.range(0));
  for (int i = 0; i < n; ++i) {
    SceneObject& o = root.CreateChild("E" + std::to_string(i));
    auto& rt = o.AddComponent<RectTransform>();
    rt.SetAnchorMin({0, 0});
    rt.SetAnchorMax({0, 0});
    rt.SetPivot({0, 0});
    rt.SetAnchoredPosition({static_cast<float>(i % 30) * 36 + 1, static_cast<float>(i / 30) * 36 + 1});
    rt.SetSizeDelta({30, 30});
    o.AddComponent<Image>();
  }
  engine.Step(1.0f / 60);
  PointerEventData e;
  e.position = {10, 10};
  std::vector<RaycastResult> results;
  results.reserve(8);
  events.RaycastAll(e, results);  // builds the canvas's element list once
  const uint64_t before = bench::AllocationCount();
  int64_t picks = 0;
  for (auto _ : state) {
    events.RaycastAll(e, results);
    benchmark::DoNotOptimize(results.data());
    ++picks;
  }
  if (results.empty() || results.front().gameObject.Get() != &root.Child(0)) state.SkipWithError("picked the wrong element");
  state.counters["allocs_per_pick"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(picks);
}
BENCHMARK(BM_EventSystemPick)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

// The battle arena with the game's battle layer over it: a drag across the screen every few
// frames reaches the hero's controls (press, drag, release raycast) through the event system.
void BM_BattlePointerFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  scenarios::BuildBattleArena(engine, static_cast<int>(state.range(0)));
  engine.CreateObject("EventSystem").AddComponent<EventSystem>();
  SceneObject& camera = engine.CreateObject("Camera");
  camera.GetTransform().SetPosition({0, 20, 0});
  camera.GetTransform().SetEulerAngles({90, 0, 0});
  auto& cam = camera.AddComponent<Camera>();
  cam.orthographic = true;
  cam.orthographicSize = 11;
  camera.AddComponent<PhysicsRaycaster>();
  SceneObject& hud = engine.CreateObject("BattleHud");
  hud.AddComponent<RectTransform>();
  hud.AddComponent<Canvas>();
  SceneObject& layer = hud.CreateChild("BattleLayer");
  layer.AddComponent<RectTransform>().Stretch();
  layer.AddComponent<Image>();
  auto& controls = layer.AddComponent<EventSystemControls>();
  for (const char* id : {"HeroPress", "HeroDrag", "HeroRelease"}) controls.controls.emplace_back(engine.Assets().Find<Controls>(id));
  constexpr float kFrame = 1.0f / 30.0f;
  Input& input = engine.GetInput();
  int frame = 0;
  auto feed = [&] {
    const int phase = frame++ % 8;
    const Vector2 p(300.0f + 100.0f * static_cast<float>(phase), 900);
    if (phase == 0) input.PointerDown(0, p);
    else if (phase < 5) input.PointerMove(0, p);
    else if (phase == 5) input.PointerUp(0, p);
  };
  for (int i = 0; i < 300; ++i) {
    feed();
    engine.Step(kFrame);
  }
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    feed();
    engine.Step(kFrame);
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
}
BENCHMARK(BM_BattlePointerFrame)->Arg(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
