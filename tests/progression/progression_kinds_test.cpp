/*
 * Checks that an enemy's level chooses the loot table its death pays out, with the whole chain
 * wired in JSON. The test loads the content, instantiates the enemy template and raises the
 * probe's two signals by hand: the level reaches LootsLinker through SetID, the death through
 * SpawnLoots. The gold the loot adds to PlayerGold is the only thing measured, so the cases build
 * on each other and must run in the order written.
 */
#include "progression/progression_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/reflect.h"
#include "progression/int_loot.h"
#include "progression/loots_linker.h"

namespace yg {
namespace {

// Stands for the enemy's death and level: raises its level, then its death.
struct DeathProbe : Component {
  static constexpr std::string_view kKindName = "DeathProbe";
  IntSignal onLevel;
  Signal<> onDeath;
  // Publishes the signals under the names the JSON uses. Without these fields the template's
  // onLevel and onDeath lists would have nothing to bind to.
  static void Describe(KindBuilder<DeathProbe>& k) {
    k.Field("onLevel", &DeathProbe::onLevel);
    k.Field("onDeath", &DeathProbe::onDeath);
  }
};

// Two gold tables by level, a database authored out of order, and an enemy whose level picks
// its table and whose death drops the loot.
constexpr const char* kLoot = R"({
  "assets": [
    {"kind": "SharedValue<int>", "id": "PlayerGold", "initialValue": 3},
    {"kind": "SharedValue<int>", "id": "Bonus", "initialValue": 40},
    {"kind": "IntLoot", "id": "SmallGold", "appliedAsset": "PlayerGold", "defaultLoot": 5},
    {"kind": "IntLoot", "id": "BonusGold", "appliedAsset": "PlayerGold", "defaultLoot": {"asset": "Bonus"}},
    {"kind": "LootsAsset", "id": "Level0", "lootChances": [{"loot": "SmallGold", "chance": 100}]},
    {"kind": "LootsAsset", "id": "Level4", "ID": 4, "lootChances": []},
    {"kind": "LootsDatabase", "id": "EnemyLoots", "database": ["Level4", "Level0", "Level3"]},
    {"kind": "LootsAsset", "id": "Level3", "ID": 3,
     "lootChances": [{"loot": "SmallGold", "chance": 100}, {"loot": "BonusGold", "chance": 100}]}
  ],
  "templates": [{"id": "Enemy", "root": {"name": "Enemy", "components": [
    {"kind": "LootsLinker", "database": "EnemyLoots"},
    {"kind": "DeathProbe",
     "onLevel": [{"object": "Enemy", "component": "LootsLinker", "call": "SetID"}],
     "onDeath": [{"object": "Enemy", "component": "LootsLinker", "call": "SpawnLoots"}]}]}}]
})";

TEST(ProgressionContent, AnEnemysLevelPicksItsLootTableFromJson) {
  Engine engine;
  engine.Types().Register<DeathProbe>("DeathProbe");
  RegisterProgressionKinds(engine.Types());
  CaptureSink log;
  ScopedSink attached(engine.Log(), log);
  std::string errors;
  ContentLoader loader(engine);
  for (const auto& e : loader.LoadTexts({{"loot.json", kLoot}})) errors += Format(e) + "\n";
  ASSERT_EQ(errors, "");

  SceneObject& enemy = engine.Instantiate(*engine.Assets().Find<Template>("Enemy")->Root());
  auto& probe = *enemy.GetComponent<DeathProbe>();
  auto& gold = *engine.Assets().Find<SharedValue<int>>("PlayerGold");
  auto& bonus = *engine.Assets().Find<SharedValue<int>>("Bonus");
  // Level0 gives no ID in the JSON and still serves as table 0, while this one must carry the ID
  // that was authored.
  EXPECT_EQ(engine.Assets().Find<LootsAsset>("Level4")->ID(), 4);

  struct Case {
    int level;
    int bonus;
    int gold;
    const char* why;
  } cases[] = {
      {2, 40, 8, "below 3 and 4: falls back to table 0"},
      {3, 40, 53, "exact table 3: both entries, the bonus as it stands"},
      {9, 60, 118, "table 3 is the last at or below 9 in authored order, after 4"},
      {4, 60, 118, "exact table 4 is empty"},
  };
  // Gold runs on from case to case. It starts at 3; level 2 adds SmallGold's 5 for 8; level 3 adds
  // 5 + 40 for 53; level 9 uses table 3 again with the bonus now 60, so 5 + 60 makes 118; level 4
  // adds nothing. Setting the bonus before the death matters, because the loot reads it when it is
  // dropped.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    bonus.SetValue(c.bonus);
    probe.onLevel.Invoke(c.level);
    probe.onDeath.Invoke();
    EXPECT_EQ(enemy.GetComponent<LootsLinker>()->ID, c.level);
    EXPECT_EQ(gold.Value(), c.gold);
  }
  // Falling back to a lower table and dropping from an empty one are ordinary outcomes, so neither
  // may log anything.
  EXPECT_EQ(log.entries.size(), 0u);
}

}  // namespace
}  // namespace yg
