/*
 * Checks the loader that brings in a scene behind a progress bar. A request raises onStartLoad and
 * sets the shared loading flag; each frame then moves the bar towards the load's progress, no
 * faster than progressSpeed allows. When the bar is full, onFinishLoad is raised and the flag
 * cleared, and the scene itself appears two steps later. The frame numbers in these tests follow
 * from that sequence, so a change in when the loader does its work shows up here.
 */
#include "levels/scene_loader.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::FloatEq;
using ::testing::IsEmpty;

// The action, the shared values and the loader are references to things the engine made, so the
// engine has to be declared before them. Events are recorded as name@frame, and the step in the
// constructor makes frame 1 the starting point of each test.
struct SceneLoaderTest : ::testing::Test {
  SceneLoaderTest() {
    engine.Scenes().AddToBuild("Level", [this](Scene& s) {
      ++levelBuilds;
      s.CreateObject("LevelRoot");
    });
    engine.Scenes().AddToBuild("Other", [](Scene& s) { s.CreateObject("OtherRoot"); });
    action.scene.name = "Level";
    action.progressSpeed = 0.5f;
    loader.action = &action;
    loader.loading = &loading;
    loader.progress = &progress;
    loader.onStartLoad.AddListener([this] { events.push_back("start@" + Frame()); });
    loader.onFinishLoad.AddListener([this] { events.push_back("finish@" + Frame()); });
    engine.Step(0.25f);  // the loader's first run
  }
  std::string Frame() const { return std::to_string(engine.GetTime().frameCount); }
  bool Loaded(std::string_view name) { return engine.Scenes().GetSceneByName(name) != nullptr; }
  // Steps `frames` frames and returns the displayed progress after each.
  std::vector<float> Steps(int frames) {
    std::vector<float> seen;
    for (int i = 0; i < frames; ++i) {
      engine.Step(0.25f);
      seen.push_back(loader.Progress());
    }
    return seen;
  }

  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  int levelBuilds = 0;
  SceneFieldAction& action = engine.Assets().Create<SceneFieldAction>("LevelAction");
  SharedValue<bool>& loading = engine.Assets().Create<SharedValue<bool>>("Loading");
  SharedValue<float>& progress = engine.Assets().Create<SharedValue<float>>("Progress");
  SceneLoader& loader = engine.CreateObject("Game").AddComponent<SceneLoader>();
  std::vector<std::string> events;
};

TEST_F(SceneLoaderTest, AQuickLoadStillFillsTheBarAtProgressSpeedThenActivatesOneFrameAfterFinishing) {
  engine.GetTime().timeScale = 0.0f;
  loader.LoadSceneAsync("Level");
  EXPECT_EQ(engine.GetTime().timeScale, 1.0f) << "a load runs at normal speed";
  EXPECT_EQ(engine.Scenes().backgroundLoadingPriority, LoadPriority::Low);
  EXPECT_TRUE(loader.IsLoading());
  EXPECT_TRUE(loading.Value());
  EXPECT_THAT(events, ElementsAre("start@1"));

  engine.GetTime().timeScale = 0.0f;  // the bar follows real time
  // The first frame shows 0 and each later one adds 0.5 x 0.25 = 0.125, so eight more fill the
  // bar. The load began in frame 1, hence finish@10.
  EXPECT_THAT(Steps(9), ElementsAre(0.0f, 0.125f, 0.25f, 0.375f, 0.5f, 0.625f, 0.75f, 0.875f, 1.0f));
  EXPECT_EQ(progress.Value(), 1.0f);
  EXPECT_THAT(events, ElementsAre("start@1", "finish@10"));
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_FALSE(loading.Value());
  EXPECT_FALSE(Loaded("Level")) << "held back until the frame after the bar is full";

  engine.Step(0.25f);
  EXPECT_FALSE(Loaded("Level"));
  engine.Step(0.25f);
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_TRUE(Loaded("Untitled")) << "the named form adds the scene";
  EXPECT_EQ(capture.Count(LogLevel::Error), 0);
}

TEST_F(SceneLoaderTest, TheBarFollowsASlowLoadUpToItsProgressThenFills) {
  engine.Scenes().SetLoadFrames(4);
  action.progressSpeed = 2.0f;
  loader.LoadSceneAsync("Level");
  const std::vector<float> seen = Steps(5);
  // The speed would allow 2 x 0.25 = 0.5 a frame, but the bar rises by only 0.225 because it may
  // not pass the load's own progress. The last move, from 0.675 to 1, is 0.325 and fits into one
  // frame.
  EXPECT_THAT(seen, ElementsAre(0.0f, FloatEq(0.225f), FloatEq(0.45f), FloatEq(0.675f), 1.0f));
  EXPECT_EQ(events.back(), "finish@6");
}

TEST_F(SceneLoaderTest, RequestsDuringALoadAreIgnored) {
  loader.LoadSceneAsync("Level");
  engine.Run(3, 0.25f);
  // All three ways of asking are tried. The finish stays at frame 10, as in an undisturbed load,
  // and nothing is logged or kept for later.
  loader.LoadSceneAsync("Other");
  loader.LoadSceneAsync();
  loader.LoadLevel("Other", "");
  engine.Run(20, 0.25f);
  EXPECT_THAT(events, ElementsAre("start@1", "finish@10"));
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_FALSE(Loaded("Other"));
  EXPECT_THAT(capture.entries, IsEmpty());
}

TEST_F(SceneLoaderTest, LoadLevelUnloadsTheOldLevelThenLoadsTheNewOne) {
  engine.Scenes().LoadScene("Level", LoadSceneMode::Additive);
  engine.Step(0.25f);
  ASSERT_TRUE(Loaded("Level"));

  // The new level is named first, the one to unload second. The request is made in frame 2, and
  // the load starts in frame 3, once the old level is gone.
  loader.LoadLevel("Other", "Level");
  EXPECT_THAT(events, IsEmpty()) << "the load waits for the unload routine";
  engine.Step(0.25f);
  EXPECT_FALSE(Loaded("Level"));
  EXPECT_THAT(events, ElementsAre("start@3"));
  engine.Run(12, 0.25f);
  EXPECT_TRUE(Loaded("Other"));
  EXPECT_THAT(capture.entries, IsEmpty());
}

TEST_F(SceneLoaderTest, LoadLevelWithoutALevelToUnloadOnlyLoads) {
  loader.LoadLevel("Level", "");
  // Even with nothing to unload, the start comes one frame later than with LoadSceneAsync. The bar
  // then fills by frame 11 and the scene appears in frame 13, which takes all twelve steps.
  engine.Run(12, 0.25f);
  EXPECT_THAT(events, ElementsAre("start@2", "finish@11"));
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_THAT(capture.entries, IsEmpty()) << "an empty name is not unloaded";
}

TEST_F(SceneLoaderTest, AnUnknownSceneIsReportedAndDoesNotBlockTheNextLoad) {
  loader.LoadSceneAsync("Nowhere");
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded"));
  EXPECT_FALSE(loader.IsLoading());
  EXPECT_FALSE(loading.Value());
  // The failed request left no loading state behind, so this one is accepted at once. Nine frames
  // for the bar and two until the scene appears make the eleven steps below.
  loader.LoadSceneAsync("Level");
  engine.Run(11, 0.25f);
  EXPECT_TRUE(Loaded("Level"));
}

TEST_F(SceneLoaderTest, TheNoArgumentLoadUsesTheActionSceneAndTheAuthoredMode) {
  loader.loadSceneMode = LoadSceneMode::Additive;
  // The scene name comes from the action. The authored mode is additive, so "Untitled" stays
  // loaded beside the new scene.
  loader.AutoLoad();
  engine.Run(11, 0.25f);
  EXPECT_TRUE(Loaded("Level"));
  EXPECT_TRUE(Loaded("Untitled"));
  EXPECT_EQ(engine.Scenes().backgroundLoadingPriority, LoadPriority::Normal) << "only the named form lowers it";

  // Without an action there is nothing to load.
  loader.action = nullptr;
  loader.LoadSceneAsync();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "SceneLoader has no action naming the scene to load"));
  EXPECT_FALSE(loader.IsLoading());
}

TEST(SceneLoaderCurrentScene, ReloadsTheSceneHoldingTheLoaderInPlaceOfEveryScene) {
  Engine engine;
  int builds = 0;
  engine.Scenes().AddToBuild("Menu", [&](Scene& s) {
    ++builds;
    // No action is assigned: with currentScene set, the loader takes the scene it lives in.
    s.CreateObject("Loader").AddComponent<SceneLoader>().currentScene = true;
  });
  engine.Scenes().LoadScene("Menu");
  engine.Run(2, 0.25f);
  ASSERT_EQ(builds, 1);
  // Looked up by name because the scene builds its own loader. The reload replaces that scene, so
  // the pointer must not be kept beyond it.
  engine.Scenes().GetSceneByName("Menu")->Find("Loader")->GetComponent<SceneLoader>()->LoadSceneAsync();
  // Each frame adds 0.3 x 0.25 = 0.075, and 1 / 0.075 is just over 13, hence 14. One frame at 0
  // before them and two after the finish give 17.
  engine.Run(17, 0.25f);  // 0.3 per second by default: 14 frames to fill the bar
  EXPECT_EQ(builds, 2);
  ASSERT_EQ(engine.Scenes().SceneCount(), 1);
  EXPECT_EQ(engine.Scenes().GetSceneAt(0).Name(), "Menu");
}

}  // namespace
}  // namespace yg
