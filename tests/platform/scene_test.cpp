/*
 * Checks loading, activating, unloading and searching scenes, using recorders to see which
 * lifecycle moments objects receive. The fixture registers three builders, each making a root with
 * one child, under build indices that follow the order of registration. Load and unload calls only
 * queue work; a later Step carries it out, so tests clear the log after the request and read it
 * after the step.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/recorder.h"

namespace yg {
namespace {

using test::MomentLog;
using test::Recorder;
using ::testing::ElementsAre;

struct SceneFixture : ::testing::Test {
  SceneFixture() {
    // A fixed step of one second keeps the short 0.1-second frames used here from reaching a fixed
    // step, so no "fixed" lines turn up in the exact log comparisons.
    engine.GetTime().fixedDeltaTime = 1.0f;
    auto build = [this](const char* name) {
      return [this, name](Scene& scene) {
        SceneObject& root = scene.CreateObject(std::string(name) + "Root");
        root.AddComponent<Recorder>(&log);
        // The child is called "child" in every scene, so it gets a tag such as "MenuChild" to tell
        // the scenes apart in the log. The root has no tag and is logged under its own name.
        root.CreateChild("child").AddComponent<Recorder>(&log, std::string(name) + "Child");
      };
    };
    engine.Scenes().AddToBuild("Menu", build("Menu"));
    engine.Scenes().AddToBuild("Level1", build("Level1"));
    engine.Scenes().AddToBuild("Level2", build("Level2"));
  }
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> names;
    for (int i = 0; i < engine.Scenes().SceneCount(); ++i) names.push_back(engine.Scenes().GetSceneAt(i).Name());
    return names;
  }
  // Declared before the engine and so destroyed after it, because recorders may still write here
  // while the engine is torn down.
  MomentLog log;
  CaptureSink capture;
  Engine engine;
  ScopedSink sink{engine.Log(), capture};
};

using Scenes = SceneFixture;

TEST_F(Scenes, HeldBackActivationWaitsAtNinetyPercent) {
  auto op = engine.Scenes().LoadSceneAsync("Menu");
  ASSERT_TRUE(op);
  // Holding activation back stops progress at 0.9 however many frames pass, and the starting scene
  // stays open. Once allowed, a single step finishes the load and replaces it.
  op->allowSceneActivation = false;
  engine.Run(3, 0.1f);
  EXPECT_FLOAT_EQ(op->Progress(), 0.9f);
  EXPECT_FALSE(op->IsDone());
  EXPECT_THAT(LoadedNames(), ElementsAre("Untitled"));
  op->allowSceneActivation = true;
  engine.Step(0.1f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_FLOAT_EQ(op->Progress(), 1.0f);
  EXPECT_THAT(LoadedNames(), ElementsAre("Menu"));
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Menu");
  EXPECT_EQ(engine.Scenes().ActiveScene()->BuildIndex(), 0);
}

TEST_F(Scenes, ProgressRisesOverTheLoadFrames) {
  engine.Scenes().SetLoadFrames(3);
  auto op = engine.Scenes().LoadSceneAsync(1);
  std::vector<float> progress;
  for (int i = 0; i < 3; ++i) {
    engine.Step(0.1f);
    progress.push_back(op->Progress());
  }
  // Loading fills the first 0.9 in equal parts, 0.3 for each of three frames. The third would
  // reach 0.9, but activation happens in the same step and takes it to 1.
  EXPECT_THAT(progress, ElementsAre(::testing::FloatEq(0.3f), ::testing::FloatEq(0.6f), ::testing::FloatEq(1.0f)));
}

TEST_F(Scenes, ActivationRunsMomentsAfterTheWholeSceneIsBuilt) {
  engine.Scenes().LoadScene("Menu");
  engine.Step(0.1f);
  // Created and enabled come as a pair for each object, parent before child. First run, frame and
  // late then each pass over both objects before the next moment begins.
  EXPECT_THAT(log.lines, ElementsAre("MenuRoot.created", "MenuRoot.enabled", "MenuChild.created", "MenuChild.enabled",
                                     "MenuRoot.firstRun", "MenuChild.firstRun", "MenuRoot.frame", "MenuChild.frame",
                                     "MenuRoot.late", "MenuChild.late"));
}

TEST_F(Scenes, SingleLoadReplacesOpenScenesButKeepsPersistentObjects) {
  engine.Scenes().LoadScene("Menu");
  engine.Step(0.1f);
  SceneObject* keeper = engine.Scenes().ActiveScene()->Find("MenuRoot");
  ASSERT_NE(keeper, nullptr);
  // Moves the root with its child out of the Menu scene, so closing that scene destroys neither.
  // The persistent scene does not appear among the loaded names.
  engine.Scenes().KeepAcrossLoads(*keeper);
  engine.Scenes().LoadScene("Level1");
  log.Clear();
  engine.Step(0.1f);
  EXPECT_THAT(LoadedNames(), ElementsAre("Level1"));
  EXPECT_NE(engine.Scenes().PersistentScene().Find("MenuRoot"), nullptr);
  EXPECT_THAT(log.lines, ::testing::Not(::testing::Contains("MenuChild.destroyed"))) << "the child moved with its root";
  EXPECT_THAT(log.lines, ::testing::Not(::testing::Contains("MenuRoot.destroyed")));
  EXPECT_THAT(log.lines, ::testing::Contains("Level1Root.enabled"));
}

TEST_F(Scenes, AdditiveLoadsStackAndUnloadRemovesOne) {
  engine.Scenes().LoadScene("Menu");
  engine.Step(0.1f);
  // Two loads queued in a row both finish in the next step and are listed in the order they were
  // requested.
  engine.Scenes().LoadSceneAsync("Level1", LoadSceneMode::Additive);
  engine.Scenes().LoadSceneAsync("Level2", LoadSceneMode::Additive);
  engine.Step(0.1f);
  EXPECT_THAT(LoadedNames(), ElementsAre("Menu", "Level1", "Level2"));
  EXPECT_EQ(engine.Scenes().ActiveScene()->Name(), "Menu") << "additive loads leave the active scene";
  auto op = engine.Scenes().UnloadSceneAsync("Level1");
  ASSERT_TRUE(op);
  log.Clear();
  engine.Step(0.1f);
  EXPECT_TRUE(op->IsDone());
  EXPECT_THAT(LoadedNames(), ElementsAre("Menu", "Level2"));
  EXPECT_THAT(log.lines, ::testing::IsSupersetOf({"Level1Root.disabled", "Level1Root.destroyed"}));
}

// An unknown name or index gives a null operation and one logged error per call, so callers must
// check the result before using it.
TEST_F(Scenes, UnknownScenesAreRefusedWithAnError) {
  EXPECT_EQ(engine.Scenes().LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(engine.Scenes().UnloadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(engine.Scenes().LoadSceneAsync(99), nullptr);
  EXPECT_EQ(capture.Count(LogLevel::Error), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "'Nowhere'"));
}

// Moves its object to the persistent scene as soon as it is created.
struct Keeper : Component {
  void OnCreated() override { GetEngine().Scenes().KeepAcrossLoads(Owner()); }
};

// The first root leaves the scene's list while activation is walking it, which shifts "stays" into
// the freed place. A walk by plain index would then pass over it and it would never be enabled.
TEST_F(Scenes, ARootLeavingDuringActivationDoesNotMakeTheNextOneSkip) {
  engine.Scenes().AddToBuild("Mixed", [this](Scene& scene) {
    scene.CreateObject("leaves").AddComponent<Keeper>();
    scene.CreateObject("stays").AddComponent<Recorder>(&log);
  });
  engine.Scenes().LoadScene("Mixed");
  engine.Step(0.1f);
  EXPECT_NE(engine.Scenes().PersistentScene().Find("leaves"), nullptr);
  EXPECT_THAT(log.lines, ::testing::IsSupersetOf({"stays.created", "stays.enabled", "stays.firstRun"}));
}

TEST_F(Scenes, FindByPathAndByTag) {
  Scene& scene = *engine.Scenes().ActiveScene();
  SceneObject& room = scene.CreateObject("Room");
  SceneObject& path = room.CreateChild("Path1");
  SceneObject& node = path.CreateChild("Node2");
  node.AddTag("Enemy");
  room.AddTag("Enemy");
  // A scene path starts with the root's name, while a path given to an object starts at its
  // children. A missing part gives null.
  EXPECT_EQ(scene.Find("Room/Path1/Node2"), &node);
  EXPECT_EQ(room.Find("Path1/Node2"), &node);
  EXPECT_EQ(scene.Find("Room/Missing"), nullptr);
  std::vector<SceneObject*> tagged;
  scene.FindWithTag("Enemy", tagged);
  // The node was tagged first but comes second: results follow the hierarchy, parent before child.
  EXPECT_THAT(tagged, ElementsAre(&room, &node));
}

}  // namespace
}  // namespace yg
