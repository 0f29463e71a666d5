// A frame of the battle HUD with every widget bound: the gold changing (its label and delta),
// the skill recharging (its fill), the health gauge easing, and number popups kept alive two at
// a time from a warm pool. The screens are the game's own (scene "Hud"), on an otherwise empty
// engine, so the frame's cost is the interface's.

#include <benchmark/benchmark.h>

#include <vector>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "bench/alloc_counter.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/render.h"
#include "platform/ui.h"
#include "presentation/popup_text_mesh.h"

namespace yg {
namespace {

void BM_HudFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  engine.Scenes().LoadScene("Hud");
  constexpr float kFrame = 1.0f / 30.0f;
  engine.Run(5, kFrame);
  Scene* hud = engine.Scenes().GetSceneByName("Hud");
  SceneObject* spawner = hud ? hud->Find("HudCanvas/Popups") : nullptr;
  auto* popups = spawner ? spawner->GetComponent<PopupTextMesh>() : nullptr;
  auto* gold = engine.Assets().Find<SharedValue<int>>("PlayerGold");
  auto* cooldown = engine.Assets().Find<SharedValue<float>>("SkillCooldown");
  auto* health = engine.Assets().Find<SharedValue<int>>("PlayerHealth");
  if (!popups || !gold || !cooldown || !health) {
    state.SkipWithError("the HUD scene lacks its popups, gold, health or skill recharge");
    return;
  }
  size_t elements = 0;
  for (Canvas* c : engine.Ui().Canvases()) elements += c->Elements().size();

  int frame = 0;
  // One popup every 12 frames lives 24 frames: two alive at a time.
  // Which bindings change each frame (bit flags): 1 gold, 2 skill recharge, 4 health, 8 popups;
  // 16 reads the canvases as a front end drawing the frame would. Any transform that moves (a
  // popup rising) makes every canvas rebuild its list at that read, so 24 and 31 are the frames
  // a battle has, where something always moves.
  const int parts = static_cast<int>(state.range(0));
  size_t drawn = 0;
  auto step = [&] {
    if (parts & 1) gold->SetValue(gold->Value() + 1);
    if (parts & 2) cooldown->SetValue(cooldown->Value() <= 0 ? 8.0f : cooldown->Value() - kFrame);
    if ((parts & 4) && frame % 90 == 0) health->SetValue(health->Value() == 100 ? 60 : 100);
    if ((parts & 8) && frame % 12 == 0) popups->SpawnPopup(frame % 30);
    engine.Step(kFrame);
    // What a front end does after each step: read every canvas's elements, which rebuilds
    // the lists of the canvases whose placements moved (the trailing bars, the fill).
    if (parts & 16) {
      drawn = 0;
      for (Canvas* c : engine.Ui().Canvases())
        for (const UiElement& e : c->Elements()) drawn += e.image ? 1 : 0;
    }
    ++frame;
  };
  // Warm: the popups' pool holds every copy it will need.
  for (int i = 0; i < 120; ++i) step();
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["elements"] = static_cast<double>(elements);
  state.counters["popups"] = static_cast<double>(popups->PoolSize());
  benchmark::DoNotOptimize(drawn);
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Arg(16)->Arg(24)->Arg(31)->Unit(benchmark::kMicrosecond);

// A battle of the game's enemies, each with its health bar over it, read by a front end every
// frame; a hit now and then (healed back before it kills). With no camera the bars stay hidden,
// which leaves the battle's own cost: the difference is the bars'.
void BM_EnemyBarsFrame(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  if (state.range(1) != 0) {
    SceneObject& view = engine.CreateObject("View");
    view.GetTransform().SetPosition({0, 20, 0});
    view.GetTransform().SetEulerAngles({90, 0, 0});
    auto& camera = view.AddComponent<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 14;
  }
  scenarios::BuildBattleArena(engine, static_cast<int>(state.range(0)));
  std::vector<Health*> foes;
  SceneManager& scenes = engine.Scenes();
  for (int i = 0; i < scenes.SceneCount(); ++i)
    for (const auto& root : scenes.GetSceneAt(i).Roots()) root->GetComponentsInChildren(foes);
  if (foes.empty()) {
    state.SkipWithError("the battle has no enemies");
    return;
  }
  constexpr float kFrame = 1.0f / 30.0f;
  int frame = 0;
  size_t drawn = 0;
  auto step = [&] {
    if (frame % 10 == 0) {
      Health& foe = *foes[static_cast<size_t>(frame / 10) % foes.size()];
      if (foe.CurrentHealth() > 2) foe.Hurt(1);
      else foe.Heal(foe.MaxHealth());
    }
    engine.Step(kFrame);
    drawn = 0;
    for (Canvas* c : engine.Ui().Canvases())
      for (const UiElement& e : c->Elements()) drawn += e.image ? 1 : 0;
    ++frame;
  };
  for (int i = 0; i < 300; ++i) step();
  const uint64_t before = bench::AllocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    step();
    ++frames;
  }
  state.counters["allocs_per_frame"] =
      static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(frames);
  state.counters["images"] = static_cast<double>(drawn);
}
BENCHMARK(BM_EnemyBarsFrame)->Args({4, 0})->Args({4, 1})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
