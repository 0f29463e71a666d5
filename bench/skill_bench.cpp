// Skills and items at run time: an area skill used on many targets, reading a stacked number,
// and a battle frame with a skill recharging and item effects held.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "bench/alloc_counter.h"
#include "combat/damager.h"
#include "combat/health.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "skills/damager_int_effect.h"
#include "skills/health_effect.h"
#include "skills/inventory_action.h"
#include "skills/item_database.h"
#include "skills/mjolnir.h"
#include "skills/runtime_inventory.h"
#include "skills/skill_database.h"
#include "skills/skill_slot.h"
#include "skills/stack_property.h"
#include "skills/update_event_raiser.h"

namespace yg {
namespace {

// Mjolnir (no visual effect: spawning one is a template copy, an allocation by nature) on N
// enemies; each use collects them all, and the next beat lands the impact on each.
void BM_SkillUse(benchmark::State& state) {
  Engine engine;
  auto& playerTag = engine.Assets().Create<SharedConstant<std::string>>("PlayerTag", "Player");
  auto& enemyTag = engine.Assets().Create<SharedConstant<std::string>>("EnemyTag", "Enemy");
  auto& beat = engine.Assets().Create<SharedEvent<>>("Beat");
  auto& skill = engine.Assets().Create<Mjolnir>("Mjolnir");
  skill.affectedTag = &enemyTag;
  skill.playerConstant = &playerTag;
  skill.damage = 1;
  skill.timeBeforeImpact = 0;
  skill.onUpdate = &beat;
  auto& database = engine.Assets().Create<SkillDatabase>("Skills");
  database.database.emplace_back(&skill);
  auto& equipped = engine.Assets().Create<SharedValue<std::string>>("Equipped", "Mjolnir");
  SceneObject& hero = engine.CreateObject("Hero");
  hero.AddTag("Player");
  hero.AddComponent<SkillAffected>();
  SkillSlot& slot = hero.AddComponent<SkillSlot>();
  slot.database = &database;
  slot.skill = &equipped;
  engine.Step(0.1f);
  for (int i = 0; i < state.range(0); ++i) {
    SceneObject& enemy = engine.CreateObject("Enemy" + std::to_string(i));
    enemy.AddTag("Enemy");
    Health& health = enemy.AddComponent<Health>();
    health.maxHealth = 1 << 30;
    health.health = 1 << 30;
    slot.AddSkilleable(enemy.AddComponent<SkillAffected>());
  }
  slot.Use();
  beat.Raise();
  const uint64_t before = bench::AllocationCount();
  int64_t uses = 0;
  for (auto _ : state) {
    slot.Use();
    beat.Raise();
    ++uses;
  }
  state.counters["allocs_per_use"] = static_cast<double>(bench::AllocationCount() - before) / static_cast<double>(uses);
}
BENCHMARK(BM_SkillUse)->Arg(8)->Arg(64);

StackProperty SixteenAndSixteen(std::array<float, 32>& numbers) {
  StackProperty stack(10.0f);
  for (int i = 0; i < 16; ++i) {
    numbers[i] = 1.0f + 0.01f * static_cast<float>(i);
    numbers[16 + i] = static_cast<float>(i);
    stack.AddMultiplier("m" + std::to_string(i), numbers[i]);
    stack.AddAdditional("a" + std::to_string(i), numbers[16 + i]);
  }
  return stack;
}

// Value() reads the product and the sum kept up to date by every change.
void BM_StackPropertyValue(benchmark::State& state) {
  std::array<float, 32> numbers{};
  StackProperty stack = SixteenAndSixteen(numbers);
  for (auto _ : state) {
    benchmark::DoNotOptimize(&stack);
    benchmark::DoNotOptimize(stack.Value());
  }
}
BENCHMARK(BM_StackPropertyValue);

// The same number from the plain floats, multiplied and summed at each read.
void BM_PlainFloatSum(benchmark::State& state) {
  std::array<float, 32> numbers{};
  SixteenAndSixteen(numbers);
  for (auto _ : state) {
    benchmark::DoNotOptimize(numbers.data());
    float multiplier = 1.0f, additional = 0.0f;
    for (int i = 0; i < 16; ++i) multiplier *= numbers[i];
    for (int i = 16; i < 32; ++i) additional += numbers[i];
    benchmark::DoNotOptimize(additional + 10.0f * multiplier);
  }
}
BENCHMARK(BM_PlainFloatSum);

// BM_BattleFrame's battle with a hero beside it: its skill slot recharging every frame (the
// game's Mjolnir, used once with a long reload) and ten item effects held (five on the sword's
// damage, five healing), all applied on a beat raised every frame.
void BM_BattleFrameWithSkills(benchmark::State& state) {
  Engine engine;
  if (!LoadGameContent(engine, DefaultContentFolder()).empty()) {
    state.SkipWithError("the game's content has errors");
    return;
  }
  scenarios::BuildBattleArena(engine, static_cast<int>(state.range(0)));
  auto& beat = *engine.Assets().Find<SharedEvent<>>("FrameBeat");
  auto& items = engine.Assets().Create<ItemDatabase>("BenchItems");
  auto& added = engine.Assets().Create<SharedEvent<std::string>>("BenchAdded");
  for (int i = 0; i < 10; ++i) {
    const std::string id = "BenchItem" + std::to_string(i);
    Item& item = engine.Assets().Create<Item>(id);
    if (i < 5) {
      auto& e = engine.Assets().Create<DamagerIntEffect>(id + "Edge");
      e.tag = std::string("BenchSword");
      e.amount = 1;
      e.updateEffect = &beat;
      item.effects.emplace_back(&e);
    } else {
      auto& e = engine.Assets().Create<HealthEffect>(id + "Heal");
      e.tag = std::string("BenchHero");
      e.amount = 1;
      e.updateEffect = &beat;
      item.effects.emplace_back(&e);
    }
    items.database.emplace_back(&item);
  }
  auto built = engine.CreateDetached("BenchHero");
  built->AddTag("BenchHero");
  built->AddComponent<Health>().maxHealth = 100;
  built->AddComponent<SkillAffected>();
  SkillSlot& slot = built->AddComponent<SkillSlot>();
  slot.database = engine.Assets().Find<SkillDatabase>("Skills");
  auto& equipped = engine.Assets().Create<SharedValue<std::string>>("BenchSkill", "Mjolnir");
  slot.skill = &equipped;
  slot.tickRate = 1.0f / 30.0f;
  UpdateEventRaiser& raiser = built->AddComponent<UpdateEventRaiser>();
  raiser.event = &beat;
  RuntimeInventory& inventory = built->AddComponent<RuntimeInventory>();
  inventory.database = &items;
  inventory.added = &added;
  SceneObject& swordObject = built->CreateChild("Sword");
  swordObject.AddTag("BenchSword");
  swordObject.AddComponent<Damager>();
  engine.Scenes().ActiveScene()->AddRoot(std::move(built));
  constexpr float kFrame = 1.0f / 30.0f;
  engine.Step(kFrame);
  for (int i = 0; i < 10; ++i) added.Raise("BenchItem" + std::to_string(i));
  engine.Assets().Find<Mjolnir>("Mjolnir")->reloadTime = 1e9f;
  slot.Use();
  raiser.onUpdate.AddListener([&slot] { slot.Tick(); });
  for (int i = 0; i < 300; ++i) engine.Step(kFrame);
  bench::RunCountingAllocations(state, "frame", [&] { engine.Step(kFrame); });
  state.counters["recharging"] = slot.IsReady() ? 0 : 1;
}
BENCHMARK(BM_BattleFrameWithSkills)->Arg(3)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace yg
