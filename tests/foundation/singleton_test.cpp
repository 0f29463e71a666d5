/*
 * Checks that a kind of component keeps one recorded instance, and that a later object of that
 * kind removes itself. The record is static and outlives an engine, so the fixture clears it
 * around each test. Destruction of a duplicate waits for the end of a frame, which is why tests
 * step the engine before looking. The last two tests add persistence: the first DontDestroyOnLoad
 * moves its root object into the persistent scene and stays the instance across scene loads.
 */
#include "foundation/singleton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/dont_destroy_on_load.h"
#include "foundation/player_singleton.h"
#include "foundation/settings_singleton.h"
#include "foundation/ui_singleton.h"
#include "platform/engine.h"

namespace yg {
namespace {

// Records that its object was created, to see which objects of a scene came alive.
class Marker : public Component {
 public:
  static constexpr std::string_view kKindName = "Marker";
  void OnCreated() override { created.push_back(Name()); }
  // Static, so names would carry over from one test to the next if SetUp did not clear them.
  static inline std::vector<std::string> created;
};

// A singleton component recorded over a kind it is not.
class Stray : public Singleton<PlayerSingleton> {
 public:
  static constexpr std::string_view kKindName = "Stray";
};

struct SingletonTest : ::testing::Test {
  void SetUp() override {
    PlayerSingleton::InitializeOnLoad();
    SettingsSingleton::InitializeOnLoad();
    UISingleton::InitializeOnLoad();
    Marker::created.clear();
  }
  // TearDown runs before the fixture's members are destroyed, so the records are dropped while
  // engine and its components still exist.
  void TearDown() override { SetUp(); }
  Engine engine;
};

TEST_F(SingletonTest, SecondObjectOfAKindDestroysItselfAndTheFirstStays) {
  auto& player = engine.CreateObject("Player").AddComponent<PlayerSingleton>();
  auto& settings = engine.CreateObject("Settings").AddComponent<SettingsSingleton>();
  auto& ui = engine.CreateObject("UI").AddComponent<UISingleton>();
  // A Ref reads as false once its object is gone, so it can be tested after the step, where a
  // plain pointer would dangle.
  Ref<SceneObject> second = &engine.CreateObject("Player (2)");
  second->AddComponent<PlayerSingleton>();
  engine.Step(0.25f);
  EXPECT_FALSE(second) << "destroyed at the end of the frame";
  EXPECT_EQ(PlayerSingleton::Instance(), &player);
  EXPECT_EQ(SettingsSingleton::Instance(), &settings) << "each kind has its own instance";
  EXPECT_EQ(UISingleton::Instance(), &ui);
}

TEST_F(SingletonTest, DestroyedInstanceReadsAsNoneAndTheNextOneTakesOver) {
  auto& first = engine.CreateObject("Player");
  first.AddComponent<PlayerSingleton>();
  // This takes effect without a step. No InitializeOnLoad call follows, so the null below comes
  // from the instance being destroyed, not from a cleared record.
  engine.DestroyImmediate(first);
  EXPECT_EQ(PlayerSingleton::Instance(), nullptr);
  auto& next = engine.CreateObject("Player (2)").AddComponent<PlayerSingleton>();
  // If next had wrongly treated itself as a duplicate, its object would be destroyed at the end of
  // this frame.
  engine.Step(0.25f);
  EXPECT_EQ(PlayerSingleton::Instance(), &next);

  // Clears the record although the component is still alive; SetInstance then puts the same
  // component back.
  PlayerSingleton::InitializeOnLoad();
  EXPECT_EQ(PlayerSingleton::Instance(), nullptr);
  PlayerSingleton::SetInstance(&next);
  EXPECT_EQ(PlayerSingleton::Instance(), &next);
}

TEST_F(SingletonTest, ComponentThatIsNotTheKindRecordsNone) {
  Ref<SceneObject> a = &engine.CreateObject("a");
  // Stray derives from Singleton<PlayerSingleton> but is not a PlayerSingleton, so it cannot be
  // recorded as the instance, and b finds no earlier one to give way to.
  a->AddComponent<Stray>();
  Ref<SceneObject> b = &engine.CreateObject("b");
  b->AddComponent<Stray>();
  engine.Step(0.25f);
  EXPECT_EQ(PlayerSingleton::Instance(), nullptr);
  EXPECT_TRUE(a && b) << "with no instance recorded, none is destroyed";
}

TEST_F(SingletonTest, DontDestroyOnLoadKeepsTheFirstObjectAcrossLoads) {
  engine.Scenes().AddToBuild("Menu", [](Scene& scene) {
    // The keeper comes before the marker, so it leaves the scene while a later root is still
    // waiting to come alive.
    scene.CreateObject("Keeper").AddComponent<DontDestroyOnLoad>();
    scene.CreateObject("Menu UI").AddComponent<Marker>();
  });
  engine.Scenes().AddToBuild("Level", [](Scene& scene) {
    auto& root = scene.CreateObject("Level Root");
    // This keeper sits on a child, so the path lookup further down has to go through its parent.
    root.CreateChild("Second Keeper").AddComponent<DontDestroyOnLoad>();
    root.AddComponent<Marker>();
  });
  engine.Scenes().LoadScene("Menu");
  engine.Step(0.25f);
  SceneObject* keeper = engine.Scenes().PersistentScene().Find("Keeper");
  ASSERT_NE(keeper, nullptr);
  EXPECT_EQ(DontDestroyOnLoad::Instance(), keeper->GetComponent<DontDestroyOnLoad>());
  EXPECT_EQ(Marker::created, (std::vector<std::string>{"Menu UI"})) << "the scene's other roots still come alive";

  engine.Scenes().LoadScene("Level");
  engine.Step(0.25f);
  engine.Step(0.25f);
  EXPECT_NE(engine.Scenes().PersistentScene().Find("Keeper"), nullptr);
  Scene* level = engine.Scenes().GetSceneByName("Level");
  ASSERT_NE(level, nullptr);
  EXPECT_EQ(level->Find("Level Root/Second Keeper"), nullptr) << "a second one destroys its own object";
  EXPECT_EQ(DontDestroyOnLoad::Instance(), keeper->GetComponent<DontDestroyOnLoad>());
}

TEST_F(SingletonTest, DontDestroyOnLoadCreatedInCodeMovesAtOnce) {
  auto& keeper = engine.CreateObject("Keeper");
  keeper.CreateChild("Audio").AddComponent<DontDestroyOnLoad>();
  // Checked without a step in between: for an object made in code the move happens while the
  // component is being added.
  EXPECT_EQ(keeper.GetScene(), &engine.Scenes().PersistentScene()) << "its root moves with it";
  Ref<SceneObject> other = &engine.CreateObject("Other");
  other->AddComponent<DontDestroyOnLoad>();
  engine.Step(0.25f);
  EXPECT_FALSE(other);
  // Audio is a child of keeper and goes with it, which takes the recorded instance away.
  engine.DestroyImmediate(keeper);
  EXPECT_EQ(DontDestroyOnLoad::Instance(), nullptr);
  auto& next = engine.CreateObject("Next").AddComponent<DontDestroyOnLoad>();
  EXPECT_EQ(DontDestroyOnLoad::Instance(), &next) << "a destroyed instance counts as none";
}

}  // namespace
}  // namespace yg
