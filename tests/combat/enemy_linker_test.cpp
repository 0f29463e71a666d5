/*
 * Spawns goblins from JSON content and checks what their linker writes into the stats when it
 * first runs and on later calls to UpdateStats. The fixture registers the component kinds, loads
 * the template and captures the log. A test spawns a goblin, may edit its linker, then steps the
 * engine, and the first step fills in the stats. Results are read back from the goblin's own
 * collection and loot linker, so the shared base assets can be checked separately. The remaining
 * tests remove a key or a reference and look for the logged error and for how far the update got.
 */
#include "combat/enemy_linker.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "combat/combat_kinds.h"
#include "foundation/foundation_kinds.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "progression/progression_kinds.h"

namespace yg {
namespace {

// A goblin of level 3 whose stats live in its own copy of a shared collection. Its health
// formula gives 37.9 at level 3 and its damage formula 7.5; loot tables exist for levels 0, 2
// and 5.
constexpr const char* kGoblin = R"({
  "assets": [
    {"kind": "SharedValue<int>", "id": "GoblinLevel", "initialValue": 3},
    {"kind": "SharedValue<int>", "id": "GoblinHealth", "initialValue": 0},
    {"kind": "SharedValue<int>", "id": "GoblinMaxHealth", "initialValue": 0},
    {"kind": "SharedValue<int>", "id": "GoblinDamage", "initialValue": 0},
    {"kind": "SharedCollection", "id": "GoblinStats",
     "entries": {"Level": "GoblinLevel", "Health": "GoblinHealth", "MaxHealth": "GoblinMaxHealth",
                 "Damage": "GoblinDamage"}},
    {"kind": "FunctionAsset", "id": "GoblinHp", "functionType": "Math", "math": "x * 12 + 1.9"},
    {"kind": "FunctionAsset", "id": "GoblinHit", "functionType": "Math", "math": "x * 2.5"},
    {"kind": "LootsAsset", "id": "Loot0", "ID": 0},
    {"kind": "LootsAsset", "id": "Loot2", "ID": 2},
    {"kind": "LootsAsset", "id": "Loot5", "ID": 5},
    {"kind": "LootsDatabase", "id": "GoblinLoots", "database": ["Loot0", "Loot2", "Loot5"]},
    {"kind": "Enemy", "id": "GoblinKind", "health": "GoblinHp", "damage": "GoblinHit", "lootsDatabase": "GoblinLoots"}
  ],
  "templates": [{"id": "Goblin", "root": {"name": "Goblin", "components": [
    {"kind": "SharedCollectionInstance", "base": "GoblinStats"},
    {"kind": "LootsLinker", "database": "GoblinLoots"},
    {"kind": "EnemyLinker", "enemy": "GoblinKind", "statsInstance": "Goblin", "loots": "Goblin"}]}}]
})";

struct EnemyLinkerTest : ::testing::Test {
  EnemyLinkerTest() {
    RegisterFoundationKinds(engine.Types());
    RegisterProgressionKinds(engine.Types());
    RegisterCombatKinds(engine.Types());
    // The kinds are registered before loading because the JSON refers to them by name.
    ContentLoader loader(engine);
    const ContentErrors errors = loader.LoadTexts({{"goblin.json", kGoblin}});
    EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors.front()));
  }
  // An instance of the goblin template, not run yet; `edit` may change its linker first.
  EnemyLinker& Spawn(const std::function<void(EnemyLinker&)>& edit = {}) {
    SceneObject& goblin = engine.Instantiate(*engine.Assets().Find<Template>("Goblin")->Root());
    EnemyLinker& linker = *goblin.GetComponent<EnemyLinker>();
    // The edit comes before any step, so the linker's first run already sees the changed keys or
    // references.
    if (edit) edit(linker);
    return linker;
  }
  int Stat(EnemyLinker& linker, const char* key) {
    // Reads the goblin's own instance of the collection, not the base assets. The result of Find
    // is dereferenced unchecked, so the key must exist.
    return linker.Owner().GetComponent<SharedCollectionInstance>()->Find<int>(key)->Value();
  }
  int LootId(EnemyLinker& linker) { return linker.Owner().GetComponent<LootsLinker>()->ID; }

  Engine engine;
  CaptureSink capture;
  // Declared after the engine and the capture because it is built from both; members are destroyed
  // in reverse order, so it goes first.
  ScopedSink sink{engine.Log(), capture};
};

// At level 3 the formulas give 3 * 12 + 1.9 = 37.9 and 3 * 2.5 = 7.5, and both lose their fraction
// when stored as int. No loot table has ID 3, so the one with ID 2 is taken.
TEST_F(EnemyLinkerTest, FirstRunSetsTruncatedStatsAndTheLevelsLootTableOnTheEnemysOwnValues) {
  EnemyLinker& linker = Spawn();
  engine.Step(0.25f);
  EXPECT_EQ(Stat(linker, "MaxHealth"), 37) << "37.9 truncated";
  EXPECT_EQ(Stat(linker, "Health"), 37) << "starts at full health";
  EXPECT_EQ(Stat(linker, "Damage"), 7) << "7.5 truncated";
  EXPECT_EQ(LootId(linker), 2) << "level 3 falls back to the table of level 2";
  ASSERT_NE(linker.maxHealth.Get(), nullptr);
  EXPECT_EQ(linker.maxHealth->Value(), 37);
  EXPECT_EQ(engine.Assets().Find<SharedValue<int>>("GoblinMaxHealth")->Value(), 0) << "the base stays untouched";
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(EnemyLinkerTest, ALaterLevelCountsOnlyWhenUpdateStatsRunsAgain) {
  struct Case {
    int level;
    const char* damageMath;
    int health, damage, lootId;
  };
  const std::vector<Case> cases = {
      {0, "x * 2.5", 1, 0, 0},        // 1.9 -> 1
      {5, "x * 2.5", 61, 12, 5},      // exact table
      {7, "x * 2.5", 85, 17, 5},      // falls back to the highest lower table
      {3, "x * 2.5 - 10", 37, -2, 2}, // -2.5 truncates toward zero, not down
  };
  EnemyLinker& linker = Spawn();
  engine.Step(0.25f);
  for (const Case& c : cases) {
    SCOPED_TRACE("level " + std::to_string(c.level) + ", damage " + c.damageMath);
    // The formula belongs to the shared asset, not to this goblin, so the change lasts until it is
    // set back at the end of the loop.
    engine.Assets().Find<FunctionAsset>("GoblinHit")->SetMath(c.damageMath);
    linker.level->SetValue(c.level);
    // A whole step passes with the new level in place, which shows that the linker does not follow
    // level changes after its first run.
    engine.Step(0.25f);
    EXPECT_EQ(Stat(linker, "MaxHealth"), 37) << "no recomputation by itself";
    linker.UpdateStats();
    EXPECT_EQ(Stat(linker, "MaxHealth"), c.health);
    EXPECT_EQ(Stat(linker, "Health"), c.health);
    EXPECT_EQ(Stat(linker, "Damage"), c.damage);
    EXPECT_EQ(LootId(linker), c.lootId);
    // Back to the starting point for the next case.
    linker.level->SetValue(3);
    engine.Assets().Find<FunctionAsset>("GoblinHit")->SetMath("x * 2.5");
    // Brings the stats back to those of level 3, since the next case again expects a MaxHealth of
    // 37 before its own update.
    linker.UpdateStats();
  }
}

// Each case breaks one key. With healthKey broken, for example, MaxHealth is already 37 when the
// update stops, while damage and loot stay at 0.
TEST_F(EnemyLinkerTest, AMissingStatisticLogsItsKeyAndStopsTheUpdateWhereItIsFirstUsed) {
  struct Case {
    std::string EnemyLinker::*key;
    int maxHealth, health, damage, lootId;
  };
  // Stats are updated maxHealth, health, damage, loot: the ones before the gap keep their values.
  const std::vector<Case> cases = {
      {&EnemyLinker::levelKey, 0, 0, 0, 0},
      {&EnemyLinker::maxHealthKey, 0, 0, 0, 0},
      {&EnemyLinker::healthKey, 37, 0, 0, 0},
      {&EnemyLinker::damageKey, 37, 37, 0, 0},
  };
  for (const Case& c : cases) {
    // Goblins of earlier cases stay in the engine. Clearing the capture and then expecting exactly
    // one error also shows that they do not log again.
    capture.entries.clear();
    EnemyLinker& linker = Spawn([&](EnemyLinker& l) { l.*c.key = "Typo"; });
    SCOPED_TRACE("missing " + linker.levelKey + "/" + linker.maxHealthKey + "/" + linker.healthKey + "/" +
                 linker.damageKey);
    engine.Step(0.25f);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "\"Typo\"")) << "names the key";
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "EnemyLinker on Goblin")) << "names the object";
    EXPECT_EQ(capture.Count(LogLevel::Error), 1);
    auto stat = [&](const std::string& key, int expected) {
      // The broken key has no statistic to read, and Stat would dereference the missing entry.
      if (key != "Typo") {
        EXPECT_EQ(Stat(linker, key.c_str()), expected) << key;
      }
    };
    stat(linker.maxHealthKey, c.maxHealth);
    stat(linker.healthKey, c.health);
    stat(linker.damageKey, c.damage);
    // Loot comes last, so any gap leaves the ID at 0; a completed update at level 3 would have set
    // it to 2.
    EXPECT_EQ(LootId(linker), c.lootId);
  }
}

TEST_F(EnemyLinkerTest, MissingEnemyOrLootLinkerLogsInsteadOfFailing) {
  // Both goblins run in the same step and share one capture, so the two messages are told apart by
  // their text.
  EnemyLinker& noEnemy = Spawn([](EnemyLinker& l) { l.enemy = nullptr; });
  EnemyLinker& noLoots = Spawn([](EnemyLinker& l) { l.loots = nullptr; });
  engine.Step(0.25f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "enemy missing"));
  EXPECT_EQ(Stat(noEnemy, "MaxHealth"), 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "loots missing"));
  EXPECT_EQ(Stat(noLoots, "Damage"), 7) << "the stats before the loot are set";
}

}  // namespace
}  // namespace yg
