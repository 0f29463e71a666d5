// A frame of the battle HUD with every widget bound: the gold changing (its label and delta),
// the skill recharging (its fill), the health gauge easing, and number popups kept alive two at
// a time from a warm pool. The screens are the game's own (scene "Hud"), on an otherwise empty
// engine, so the frame's cost is the interface's.

#include <benchmark/benchmark.h>

#include "app/scenarios/game_content.h"
#include "bench/alloc_counter.h"
#include "platform/engine.h"
#include "platform/reactive.h"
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
  // Which bindings change each frame (bit flags): 1 gold, 2 skill recharge, 4 health, 8 popups.
  const int parts = static_cast<int>(state.range(0));
  auto step = [&] {
    if (parts & 1) gold->SetValue(gold->Value() + 1);
    if (parts & 2) cooldown->SetValue(cooldown->Value() <= 0 ? 8.0f : cooldown->Value() - kFrame);
    if ((parts & 4) && frame % 90 == 0) health->SetValue(health->Value() == 100 ? 60 : 100);
    if ((parts & 8) && frame % 12 == 0) popups->SpawnPopup(frame % 30);
    engine.Step(kFrame);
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
}
BENCHMARK(BM_HudFrame)->Arg(0)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(15)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
