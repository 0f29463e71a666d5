/*
 * Checks how EnemyFactory picks a template from an EnemySpawner, creates the enemy under its spawn
 * target and sets its starting level. That level is the player node's y plus the spawner's
 * additionalLevel; it is queued on the enemy's Level and takes effect when the engine steps. One
 * test lets a loaded scene spawn by itself, while the others get a factory from Make and call
 * Spawn by hand. The fixture records level events, spawned objects and log entries.
 */
#include "combat/enemy_factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/combat_kinds.h"
#include "combat/level.h"
#include "foundation/foundation_kinds.h"
#include "platform/content/content_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "runmap/runmap_kinds.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A battle scene whose home node spawns a goblin when created. The goblin's Level sits on a
// child object; the player stands on a node of layer 3 and the table adds one level.
constexpr const char* kBattle = R"({
  "assets": [
    {"kind": "NodeObject", "id": "PlayerNode", "node": {"point": {"x": 1, "y": 3}}},
    {"kind": "SharedEvent<int>", "id": "EnemyLeveled"},
    {"kind": "EnemySpawner", "id": "Goblins", "additionalLevel": 1,
     "spawners": [{"template": "Goblin", "weight": 1}]},
    {"kind": "EnemySpawner", "id": "Nobody", "additionalLevel": 1, "spawners": []}
  ],
  "templates": [
    {"id": "Goblin", "root": {"name": "Goblin", "children": [
      {"name": "Stats", "components": [
        {"kind": "Level", "experience": 0, "experienceCap": 10, "level": 1,
         "onLevelUp": [{"asset": "EnemyLeveled", "call": "Raise"}]}]}
    ]}}
  ],
  "scenes": [
    {"name": "Battle", "objects": [
      {"name": "Home", "position": [2, 0, 4], "components": [
        {"kind": "EnemyFactory", "blueprints": ["Goblins"], "spawnTarget": "Home",
         "playerNode": "PlayerNode", "spawnOnAwake": true, "spawnSelection": "Sequential"}]}
    ]}
  ],
  "build": ["Battle"]
})";

// Joins the errors into one string, so that comparing it with an empty one both detects a failed
// load and prints the messages.
std::string AllMessages(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  return all;
}

struct EnemyFactoryTest : ::testing::Test {
  // Done in SetUp because ASSERT_EQ returns from the function it stands in, which a constructor
  // doesn't allow.
  void SetUp() override {
    RegisterFoundationKinds(engine.Types());
    RegisterRunmapKinds(engine.Types());
    RegisterCombatKinds(engine.Types());
    GlobalRandom().Seed(5);
    ContentLoader loader(engine);
    ASSERT_EQ(AllMessages(loader.LoadTexts({{"battle.json", kBattle}})), "");
    // Subscribed before a scene is loaded, since Home spawns on awake and its level event could
    // otherwise be missed.
    engine.Assets().Find<SharedEvent<int>>("EnemyLeveled")->Subscribe([this](const int& v) { leveled.push_back(v); },
                                                                        false);
  }
  // Call it only once Battle is the active scene, because the results of the lookups are
  // dereferenced directly.
  EnemyFactory& HomeFactory() {
    return *engine.Scenes().ActiveScene()->Find("Home")->GetComponent<EnemyFactory>();
  }
  // A factory on a new object, spawning from `table` at the origin.
  EnemyFactory& Make(const char* table) {
    // The new object is both the factory's owner and its spawn target, so enemies become its
    // children. Spawning is left to the caller, once the fields are set.
    SceneObject& home = engine.CreateObject("Home2");
    auto& f = home.AddComponent<EnemyFactory>();
    f.blueprints.emplace_back(engine.Assets().Find<EnemySpawner>(table));
    f.spawnTarget = &home;
    f.playerNode = engine.Assets().Find<NodeObject>("PlayerNode");
    f.OnSpawn.AddListener([this](SceneObject* o) { spawned.push_back(o); });
    return f;
  }

  Engine engine;
  CaptureSink capture;
  // Refers to the engine's log and to capture, so it is declared after both: members are built in
  // this order and destroyed in reverse.
  ScopedSink sink{engine.Log(), capture};
  std::vector<int> leveled;
  std::vector<SceneObject*> spawned;
};

TEST_F(EnemyFactoryTest, AnEnemyOfLayerThreeWithOneExtraLevelStartsAtLevelFour) {
  engine.Scenes().LoadScene("Battle");
  engine.Step(0.25f);
  EnemyFactory& f = HomeFactory();
  ASSERT_EQ(f.Instances().size(), 1u);
  SceneObject* goblin = f.Instances()[0].Get();
  ASSERT_NE(goblin, nullptr);
  EXPECT_EQ(goblin->Name(), "Goblin");
  EXPECT_EQ(goblin->Parent(), engine.Scenes().ActiveScene()->Find("Home"));
  EXPECT_FLOAT_EQ(goblin->GetTransform().Position().x, 2);
  EXPECT_FLOAT_EQ(goblin->GetTransform().Position().z, 4);
  Level* level = goblin->GetComponentInChildren<Level>();
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->level.Value(), 4);
  // The level goes from 1 to 4 in one change, so the event is raised once, not for 2 and 3 as
  // well.
  EXPECT_THAT(leveled, ElementsAre(4));
  EXPECT_THAT(capture.entries, IsEmpty());
}

TEST_F(EnemyFactoryTest, TheLevelIsQueuedOnlyWhenAllowedAndFound) {
  struct Case {
    const char* name;
    bool autoLevelUp;
    bool statsActive;
    int level;
  } cases[] = {
      {"auto level-up", true, true, 4},
      {"no auto level-up", false, true, 1},
      {"a Level on an inactive child is not found", true, false, 1},
  };
  auto* goblin = engine.Assets().Find<Template>("Goblin");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This changes the shared template, not an instance, so each case sets the flag again before
    // it spawns.
    goblin->Root()->Find("Stats")->SetActive(c.statsActive);
    // A factory of its own for each case keeps the enemies of earlier cases out of Instances.
    EnemyFactory& f = Make("Goblins");
    f.autoLevelUp = c.autoLevelUp;
    f.Spawn();
    ASSERT_EQ(f.Instances().size(), 1u);
    // The argument true includes inactive objects. The third case needs it to reach the Level that
    // the factory is expected not to find.
    Level* level = f.Instances()[0]->GetComponentInChildren<Level>(true);
    ASSERT_NE(level, nullptr);
    // Right after Spawn the level is only queued; the step below applies it.
    EXPECT_EQ(level->Levels().size(), c.level == 4 ? 1u : 0u);
    engine.Step(0.25f);
    EXPECT_EQ(level->level.Value(), c.level);
  }
}

TEST_F(EnemyFactoryTest, AnEmptyTableSpawnsNothingAndSignalsNothing) {
  EnemyFactory& f = Make("Nobody");
  f.Spawn();
  EXPECT_THAT(spawned, IsEmpty());
  EXPECT_THAT(f.Instances(), IsEmpty());
  // The spawn target has no child either, so no enemy was left in the scene unrecorded.
  EXPECT_EQ(engine.Scenes().ActiveScene()->Find("Home2")->ChildCount(), 0u);
}

TEST_F(EnemyFactoryTest, WithoutACurrentMapNodeEnemiesStartAtTheExtraLevelAndItIsReported) {
  // The NodeObject asset stays but holds no node, so the layer counts as 0 and the enemy's level
  // is 0 + 1 = 1.
  engine.Assets().Find<NodeObject>("PlayerNode")->node.reset();
  EnemyFactory& f = Make("Goblins");
  f.Spawn();
  engine.Step(0.25f);
  ASSERT_EQ(spawned.size(), 1u);
  EXPECT_EQ(spawned[0]->GetComponentInChildren<Level>()->level.Value(), 1);
  // One warning and no other entry: the absent node is reported but doesn't stop the spawn.
  ASSERT_EQ(capture.entries.size(), 1u);
  EXPECT_EQ(capture.entries[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.entries[0].message, "EnemyFactory 'Home2' : no current map node, enemies start at layer 0");
}

}  // namespace
}  // namespace yg
