/*
 * Spawns copies of blueprint templates through a factory component and checks which blueprint is
 * chosen, where the copy is placed and how the list of instances is limited. The fixture keeps one
 * spawner object and one target; Make adds a further factory to that object and hooks its OnSpawn
 * to the shared list spawned. Tests that use several factories therefore either clear that list in
 * between or count on from its earlier entries. Log entries go to a capture sink, so that silence
 * can be checked as well as messages.
 */
#include "foundation/factory.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using PlainFactory = Factory<Template>;

// A spawner object and a target at a known placement, with templates "A", "B", "C".
struct FactoryTest : ::testing::Test {
  FactoryTest() {
    GlobalRandom().Seed(7);
    for (const char* name : {"A", "B", "C"}) {
      auto& tmpl = engine.Assets().Create<Template>(std::string("tmpl") + name);
      // The root's name differs from the asset id, and a spawned copy takes the root's name, which
      // is how tests tell which template was used.
      tmpl.SetRoot(engine.CreateDetached(name));
      templates.push_back(&tmpl);
    }
    target.GetTransform().SetPosition({1, 2, 3});
    target.GetTransform().SetEulerAngles({0, 90, 0});
  }
  PlainFactory& Make(int blueprintCount = 1) {
    auto& f = factoryObject.AddComponent<PlainFactory>();
    for (int i = 0; i < blueprintCount; ++i) f.blueprints.emplace_back(templates[i]);
    f.spawnTarget = &target;
    // The listener keeps raw pointers, so they may be followed only until a frame has carried out
    // a destruction.
    f.OnSpawn.AddListener([this](SceneObject* o) { spawned.push_back(o); });
    return f;
  }
  // The names of the instances made by `count` spawns, with room for all of them.
  std::vector<std::string> SpawnNames(PlainFactory& f, int count) {
    std::vector<std::string> names;
    // Room for every spawn means that no instance is refused or destroyed, so each pointer can
    // still be asked for its name afterwards. The names come from the whole of spawned, including
    // what earlier factories left there.
    f.maxInstances = count;
    for (int i = 0; i < count; ++i) f.Spawn();
    for (SceneObject* o : spawned) names.push_back(o->Name());
    return names;
  }

  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  std::vector<Template*> templates;
  SceneObject& factoryObject = engine.CreateObject("Spawner");
  SceneObject& target = engine.CreateObject("Target");
  std::vector<SceneObject*> spawned;
};

TEST_F(FactoryTest, SpawnsACopyAtTheTargetNamedLikeTheBlueprintAndSignalsIt) {
  PlainFactory& f = Make();
  f.Spawn();
  ASSERT_EQ(spawned.size(), 1u);
  SceneObject& copy = *spawned[0];
  EXPECT_EQ(copy.Name(), "A");
  EXPECT_EQ(copy.Parent(), nullptr);
  EXPECT_EQ(copy.GetScene(), target.GetScene());
  const Vector3 p = copy.GetTransform().Position();
  EXPECT_FLOAT_EQ(p.x, 1);
  EXPECT_FLOAT_EQ(p.y, 2);
  EXPECT_FLOAT_EQ(p.z, 3);
  EXPECT_NEAR(copy.GetTransform().EulerAngles().y, 90, 1e-3);
  ASSERT_EQ(f.Instances().size(), 1u);
  EXPECT_EQ(f.Instances()[0].Get(), &copy);
  EXPECT_NE(&copy, templates[0]->Root()) << "the template's own tree stays detached";
  EXPECT_THAT(capture.entries, IsEmpty());
}

TEST_F(FactoryTest, AFullFactoryKeepsCountingInstancesDestroyedElsewhere) {
  PlainFactory& f = Make();
  f.Spawn();
  engine.Destroy(*spawned[0]);
  engine.Step(0.25f);
  // The limit is left at its default, which has room for a single instance. The entry of the
  // destroyed copy still fills that place, so this call spawns nothing.
  f.Spawn();
  EXPECT_EQ(spawned.size(), 1u);
  ASSERT_EQ(f.Instances().size(), 1u);
  EXPECT_EQ(f.Instances()[0].Get(), nullptr) << "the entry stays, as none";
}

TEST_F(FactoryTest, DestroyOldestMakesRoomForTheNextInstance) {
  PlainFactory& f = Make();
  f.maxInstances = 2;
  f.destroyOldest = true;
  f.Spawn();
  f.Spawn();
  f.Spawn();
  ASSERT_EQ(spawned.size(), 3u);
  // No frame has run since the third spawn, so the oldest copy is only marked for destruction and
  // can still be read, although its entry has already left the list.
  EXPECT_TRUE(spawned[0]->IsDestroying());
  EXPECT_FALSE(spawned[1]->IsDestroying());
  ASSERT_EQ(f.Instances().size(), 2u);
  EXPECT_EQ(f.Instances()[0].Get(), spawned[1]);
  EXPECT_EQ(f.Instances()[1].Get(), spawned[2]);
}

TEST_F(FactoryTest, ACopyOfALiveFactoryStartsWithNoInstancesAndItsOwnOrder) {
  PlainFactory& f = Make(3);
  f.destroyOldest = true;
  f.spawnSelection = PlainFactory::SpawnSelection::Sequential;
  f.Spawn();
  f.Spawn();
  ASSERT_EQ(spawned.size(), 2u);
  ASSERT_TRUE(spawned[0]->IsDestroying());
  PlainFactory* copy = engine.Instantiate(factoryObject).GetComponent<PlainFactory>();
  ASSERT_NE(copy, nullptr);
  EXPECT_THAT(copy->Instances(), IsEmpty());
  // The listener added by Make is not expected on the copy. Had it come along, each spawn of the
  // copy would be recorded twice and the size below would be 6 instead of 4.
  copy->OnSpawn.AddListener([this](SceneObject* o) { spawned.push_back(o); });
  copy->Spawn();
  copy->Spawn();
  ASSERT_EQ(spawned.size(), 4u);
  EXPECT_FALSE(spawned[1]->IsDestroying()) << "the copy destroys only its own instances";
  // The original has used A and B, so a copy that continued its order would give C here.
  EXPECT_EQ(spawned[2]->Name(), "A") << "Sequential starts over in the copy";
  EXPECT_TRUE(spawned[2]->IsDestroying());
  EXPECT_EQ(f.Instances().size(), 1u);
}

TEST_F(FactoryTest, DestroyOldestWithNoRoomAtAllSpawnsNothing) {
  PlainFactory& f = Make();
  // With a limit of 0 there is no oldest instance to give up, so destroyOldest cannot make room.
  f.maxInstances = 0;
  f.destroyOldest = true;
  f.Spawn();
  EXPECT_THAT(spawned, IsEmpty());
  EXPECT_THAT(f.Instances(), IsEmpty());
}

TEST_F(FactoryTest, WithoutBlueprintsSpawnIsSilentAndSelectBlueprintLogsAnError) {
  PlainFactory& f = Make(0);
  f.Spawn();
  EXPECT_THAT(capture.entries, IsEmpty());
  EXPECT_EQ(f.SelectBlueprint(), nullptr);
  ASSERT_EQ(capture.entries.size(), 1u);
  EXPECT_EQ(capture.entries[0].level, LogLevel::Error);
  EXPECT_EQ(capture.entries[0].message,
            "Factory 'Spawner' could not spawn anything as there are no blueprints set up");
  EXPECT_EQ(capture.entries[0].context, "Spawner");
}

TEST_F(FactoryTest, WithoutATargetSpawnWarnsAndSpawnsNothing) {
  PlainFactory& f = Make();
  f.spawnTarget = nullptr;
  f.Spawn();
  EXPECT_THAT(spawned, IsEmpty());
  ASSERT_EQ(capture.entries.size(), 1u);
  EXPECT_EQ(capture.entries[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.entries[0].message,
            "Factory 'Spawner' : Cannot spawn as there are no spawn target or factory blueprints");
  EXPECT_EQ(capture.entries[0].context, "Spawner");
}

TEST_F(FactoryTest, SelectionRulesPickTheBlueprints) {
  {
    SCOPED_TRACE("None keeps the authored index");
    PlainFactory& f = Make(3);
    f.currentBlueprintIndex = 2;
    EXPECT_THAT(SpawnNames(f, 3), ElementsAre("C", "C", "C"));
  }
  spawned.clear();
  {
    SCOPED_TRACE("Sequential starts with the first and wraps");
    PlainFactory& f = Make(3);
    f.spawnSelection = PlainFactory::SpawnSelection::Sequential;
    f.currentBlueprintIndex = 2;
    // The authored index 2 does not affect the first pick. Five picks over three blueprints end on
    // B, which leaves the index at 1.
    EXPECT_THAT(SpawnNames(f, 5), ElementsAre("A", "B", "C", "A", "B"));
    EXPECT_EQ(f.currentBlueprintIndex, 1);
  }
  spawned.clear();
  {
    SCOPED_TRACE("Random draws among all");
    PlainFactory& f = Make(3);
    f.spawnSelection = PlainFactory::SpawnSelection::Random;
    const std::vector<std::string> names = SpawnNames(f, 60);
    // With 60 draws among three names, missing one of them is so unlikely that a set of all three
    // is a fair expectation, and the seed makes the outcome repeatable.
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()), (std::set<std::string>{"A", "B", "C"}));
  }
}

TEST_F(FactoryTest, ShuffleRepeatsOneCycleUntilTheNumberOfBlueprintsChanges) {
  PlainFactory& f = Make(3);
  f.spawnSelection = PlainFactory::SpawnSelection::Shuffle;
  std::vector<int> picks;
  // Selecting without spawning leaves the instance limit out of play. Nine picks over three
  // blueprints give three whole cycles to compare.
  for (int i = 0; i < 9; ++i) {
    f.SelectBlueprint();
    picks.push_back(f.currentBlueprintIndex);
  }
  const std::vector<int> cycle(picks.begin(), picks.begin() + 3);
  EXPECT_EQ(std::set<int>(cycle.begin(), cycle.end()), (std::set<int>{0, 1, 2}));
  EXPECT_EQ(std::vector<int>(picks.begin() + 3, picks.begin() + 6), cycle);
  EXPECT_EQ(std::vector<int>(picks.begin() + 6, picks.end()), cycle);
  // The first pick follows wherever 0 sits in the permutation.
  const std::vector<int>& order = f.ShuffleIndices();
  const size_t zeroAt = std::find(order.begin(), order.end(), 0) - order.begin();
  // Each pick is the entry that follows the current index in the permutation, and the current
  // index begins at 0. With the order 2, 0, 1, zero sits at position 1, so the picks are 1, then 2
  // after wrapping, then 0.
  EXPECT_EQ(cycle[0], order[(zeroAt + 1) % 3]);
  EXPECT_EQ(f.Shuffle(42), order[0]) << "an index not in the permutation gives its first entry";

  f.blueprints.emplace_back(templates[0]);
  f.SelectBlueprint();
  EXPECT_EQ(f.ShuffleIndices().size(), 4u) << "a new permutation for the new count";
}

TEST_F(FactoryTest, SaveSelectionAndAnIndexOutsideTheArrayAbandonTheSpawn) {
  PlainFactory& f = Make(2);
  f.spawnSelection = PlainFactory::SpawnSelection::Save;
  EXPECT_THROW(f.Spawn(), std::logic_error);
  f.spawnSelection = PlainFactory::SpawnSelection::None;
  // Two blueprints have the indices 0 and 1, so 2 is the first one past the end.
  f.currentBlueprintIndex = 2;
  EXPECT_THROW(f.Spawn(), std::out_of_range);
  EXPECT_THAT(spawned, IsEmpty());
  EXPECT_THAT(f.Instances(), IsEmpty());
}

TEST_F(FactoryTest, SpawnOnAwakeSpawnsOnceWhenCreated) {
  // The factory is filled in while its object is detached, so spawnOnAwake and the blueprint are
  // already set when AddRoot brings the object into the active scene.
  auto prepared = engine.CreateDetached("Awake");
  auto& f = prepared->AddComponent<PlainFactory>();
  f.blueprints.emplace_back(templates[1]);
  f.spawnTarget = &target;
  f.spawnOnAwake = true;
  // Room for three shows that waking spawns one instance and does not fill the factory up. The
  // reference f stays valid after the move below, since only ownership of the object changes
  // hands.
  f.maxInstances = 3;
  engine.Scenes().ActiveScene()->AddRoot(std::move(prepared));
  ASSERT_EQ(f.Instances().size(), 1u);
  EXPECT_EQ(f.Instances()[0]->Name(), "B");
}

TEST_F(FactoryTest, SpawnLocationPlacesTheInstance) {
  Scene& other = engine.Scenes().CreateScene("Other");
  SceneObject& farTarget = other.CreateObject("FarTarget");
  farTarget.GetTransform().SetPosition({5, 0, 0});
  {
    SCOPED_TRACE("ChildOfTarget");
    PlainFactory& f = Make();
    f.spawnLocation = PlainFactory::SpawnLocation::ChildOfTarget;
    f.Spawn();
    // The list is not cleared between these blocks, so the expected sizes run 1, 2, 3.
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_EQ(spawned.back()->Parent(), &target);
    EXPECT_FLOAT_EQ(spawned.back()->GetTransform().Position().x, 1) << "keeps its placement";
  }
  {
    SCOPED_TRACE("SameSceneAsTarget");
    PlainFactory& f = Make();
    f.spawnTarget = &farTarget;
    f.spawnLocation = PlainFactory::SpawnLocation::SameSceneAsTarget;
    f.Spawn();
    ASSERT_EQ(spawned.size(), 2u);
    // The factory's own object is not in this scene, so the copy's scene must have come from the
    // target.
    EXPECT_EQ(spawned.back()->GetScene(), &other);
    EXPECT_EQ(spawned.back()->Parent(), nullptr);
    EXPECT_FLOAT_EQ(spawned.back()->GetTransform().Position().x, 5);
  }
  {
    SCOPED_TRACE("DontDestroyOnLoad");
    PlainFactory& f = Make();
    f.spawnLocation = PlainFactory::SpawnLocation::DontDestroyOnLoad;
    f.Spawn();
    ASSERT_EQ(spawned.size(), 3u);
    EXPECT_EQ(spawned.back()->GetScene(), &engine.Scenes().PersistentScene());
  }
}

}  // namespace
}  // namespace yg
