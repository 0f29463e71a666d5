/*
 * Runs the level generator on a small map built in memory, with scenes made by callbacks. Init
 * puts the player on the start node and begins loading its scene. From then on a door index picks
 * one of the current node's outgoing points, the player moves there, and the scene loader on the
 * same object swaps the level. The tests step the engine by hand, because loads and panel delays
 * finish only as frames pass.
 */
#include "levels/level_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "levels/room_settings.h"
#include "levels/scene_loader.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "runmap/map.h"
#include "runmap/node_blueprint.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A map of four nodes: the start, two ways onward (columns 0 and 2), then the boss.
struct LevelGeneratorTest : ::testing::Test {
  LevelGeneratorTest() {
    // The scene callback notes its name when it runs, so a level built twice shows up as a
    // repeated entry in builds.
    for (const char* name : {"Start", "Left", "Right", "Boss"})
      engine.Scenes().AddToBuild(name, [this, name](Scene& s) {
        s.CreateObject(std::string(name) + "Room");
        builds.push_back(name);
      });
    startSettings.skyMaterial = &sky;
    startSettings.skyColorTop = Color(1, 0, 0, 1);
    startSettings.fogDensity = 0.25f;
    leftSettings.skyMaterial = &sky;
    leftSettings.fogDensity = 0.5f;
    // Settings may be null. The right node has none, which lets a test show that the sky and fog
    // of the node before it stay in force.
    auto blueprint = [this](const char* id, const char* scene, RoomSettings* settings) {
      auto& bp = engine.Assets().Create<NodeBlueprint>(id);
      bp.scenes = {SceneReference{scene, "", engine.Scenes().BuildIndexOf(scene)}};
      bp.roomSettings = settings;
      return &bp;
    };
    start = std::make_shared<Node>(Point(1, 0), blueprint("StartBp", "Start", &startSettings));
    left = std::make_shared<Node>(Point(0, 1), blueprint("LeftBp", "Left", &leftSettings));
    right = std::make_shared<Node>(Point(2, 1), blueprint("RightBp", "Right", nullptr));
    boss = std::make_shared<Node>(Point(1, 2), blueprint("BossBp", "Boss", nullptr));
    // Links are stored as points on both ends, not as node pointers, so the two sides are filled
    // in by hand. The order of the outgoing points is the door numbering: 0 leads left, 1 leads
    // right.
    start->AddOutgoing(left->point);
    start->AddOutgoing(right->point);
    left->AddIncoming(start->point);
    right->AddIncoming(start->point);
    left->AddOutgoing(boss->point);
    right->AddOutgoing(boss->point);
    boss->AddIncoming(left->point);
    boss->AddIncoming(right->point);
    mapObject.SetMap(std::make_shared<Map>(Map::NodeList{start, left, right, boss}, nullptr));

    loaderAction.progressSpeed = 4.0f;
    loader.action = &loaderAction;
    generator.map = &mapObject;
    generator.playerNode = &playerNode;
    generator.loadingPannel = &pannel;
    generator.onInit.AddListener([this] { events.push_back("init"); });
    generator.OnRoomLoaded.AddListener([this] { events.push_back("roomLoaded@" + Frame()); });
    // This uses up frame 1, so a load begun by Init right afterwards and stepped twice reports
    // roomLoaded@3.
    engine.Step(0.25f);  // first runs
  }
  std::string Frame() const { return std::to_string(engine.GetTime().frameCount); }
  bool Loaded(std::string_view name) { return engine.Scenes().GetSceneByName(name) != nullptr; }

  // The order of these members matters: the engine comes first because the references below are
  // taken from it, and the capture comes before the sink that writes to it. Destruction runs the
  // other way round.
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  Material& sky = engine.Assets().Create<Material>("Sky");
  RoomSettings& startSettings = engine.Assets().Create<RoomSettings>("StartSettings");
  RoomSettings& leftSettings = engine.Assets().Create<RoomSettings>("LeftSettings");
  MapObject& mapObject = engine.Assets().Create<MapObject>("RunMap");
  NodeObject& playerNode = engine.Assets().Create<NodeObject>("PlayerNode");
  SharedValue<bool>& pannel = engine.Assets().Create<SharedValue<bool>>("LoadingPannel");
  SceneFieldAction& loaderAction = engine.Assets().Create<SceneFieldAction>("LoaderAction");
  SceneObject& game = engine.CreateObject("Game");
  LevelGenerator& generator = game.AddComponent<LevelGenerator>();
  SceneLoader& loader = game.AddComponent<SceneLoader>();
  std::shared_ptr<Node> start, left, right, boss;
  std::vector<std::string> events;
  std::vector<std::string> builds;
};

TEST_F(LevelGeneratorTest, TheRunStartPlacesThePlayerLoadsTheStartLevelAndAppliesItsSettings) {
  generator.Init();
  EXPECT_EQ(playerNode.node, start);
  EXPECT_THAT(events, ElementsAre("init"));
  EXPECT_EQ(sky.GetColor("Color_Top"), Color(1, 0, 0, 1));
  EXPECT_EQ(engine.Render().fogDensity, 0.25f) << "applied before the scene has loaded";
  // The load is already under way although no frame has run since Init. The scene name changes
  // with the request, not when the load completes.
  ASSERT_NE(generator.LoadAsync(), nullptr);
  EXPECT_EQ(generator.currentRoomSceneName, "Start");

  generator.LoadScene(SceneReference{"Left", "", -1});  // the first load is not done: ignored
  engine.Step(0.25f);
  EXPECT_FALSE(Loaded("Start"));
  engine.Step(0.25f);
  EXPECT_TRUE(Loaded("Start"));
  EXPECT_TRUE(Loaded("Untitled")) << "loaded beside the game scene";
  EXPECT_THAT(events, ElementsAre("init", "roomLoaded@3"));
  engine.Run(4, 0.25f);
  EXPECT_THAT(builds, ElementsAre("Start"));
  EXPECT_THAT(capture.entries, IsEmpty()) << "nothing to unload before the first level";
}

TEST_F(LevelGeneratorTest, ARunStartLoadReplacesTheLevelLoadedBefore) {
  generator.Init();
  engine.Run(2, 0.25f);
  // The first load ended in frame 3, so this request is accepted. It reports in frame 5, and by
  // frame 6 the old level is gone. The reference has a build index of -1, and the scene is still
  // found by its name.
  generator.LoadScene(SceneReference{"Left", "", -1});
  engine.Run(3, 0.25f);
  EXPECT_FALSE(Loaded("Start"));
  EXPECT_TRUE(Loaded("Left"));
  EXPECT_EQ(generator.currentRoomSceneName, "Left");
  EXPECT_THAT(events, ElementsAre("init", "roomLoaded@3", "roomLoaded@5"));
}

TEST_F(LevelGeneratorTest, ADoorShowsTheLoadingPanelThenAdvancesAndSwapsTheLevelOnce) {
  generator.Init();
  engine.Run(2, 0.25f);
  // The request itself only raises the panel and the loading flag. The player moves once 0.5 s
  // have passed, which here is the second step of 0.25 s.
  generator.FadeInLoad(1);
  EXPECT_TRUE(pannel.Value());
  EXPECT_TRUE(generator.IsLoading());
  engine.Step(0.25f);
  generator.FadeInLoad(0);  // a second door within 0.5 s: ignored
  EXPECT_EQ(playerNode.node, start);
  engine.Step(0.25f);
  EXPECT_EQ(playerNode.node, right) << "door 1 leads to the second way onward, column 2";
  EXPECT_EQ(generator.currentRoomSceneName, "Right");
  EXPECT_EQ(engine.Render().fogDensity, 0.25f) << "the right node has no settings: the start's stay";
  engine.Run(6, 0.25f);
  EXPECT_FALSE(Loaded("Start"));
  EXPECT_TRUE(Loaded("Right"));
  EXPECT_THAT(builds, ElementsAre("Start", "Right"));
  EXPECT_TRUE(pannel.Value()) << "the panel stays until the wiring fades it out";
  EXPECT_TRUE(generator.IsLoading());

  // The fade-out waits as well: after one step of 0.25 s the panel is still up, and after the
  // second it is down.
  generator.FadeOutMachin();
  engine.Step(0.25f);
  EXPECT_TRUE(pannel.Value());
  engine.Step(0.25f);
  EXPECT_FALSE(pannel.Value());

  // The loading flag makes the generator ignore doors, as the second request above showed, so it
  // is cleared before the next one. The right node has a single outgoing point, the boss, hence
  // door 0.
  generator.SetIsLoading(false);
  generator.FadeInLoad(0);
  engine.Run(10, 0.25f);
  EXPECT_EQ(playerNode.node, boss);
  EXPECT_TRUE(Loaded("Boss"));
  EXPECT_FALSE(Loaded("Right"));
}

TEST_F(LevelGeneratorTest, ADoorToAMissingNodeKeepsThePlayerAndTakesThePanelDown) {
  // This third outgoing point gets door index 2. The lookup can fail only after the panel is up,
  // so both the panel and the loading flag have to be taken back, or the player would be stuck
  // behind the panel with doors ignored.
  start->AddOutgoing(Point(3, 1));  // no node there
  generator.Init();
  engine.Run(2, 0.25f);
  capture.Clear();
  generator.FadeInLoad(2);
  engine.Run(3, 0.25f);
  EXPECT_EQ(playerNode.node, start);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Couldn't find node at 3 / 1"));
  EXPECT_FALSE(pannel.Value());
  EXPECT_FALSE(generator.IsLoading()) << "another door may be taken";
  generator.FadeInLoad(0);
  engine.Run(3, 0.25f);
  EXPECT_EQ(playerNode.node, left);
}

TEST_F(LevelGeneratorTest, AdvancingFromTheBossLoadsNothing) {
  generator.Init();
  engine.Run(2, 0.25f);
  // Placing the player on the boss directly skips the walk there. The boss has no outgoing points,
  // so door 0 selects nothing, and neither the scene name nor the loader may change.
  playerNode.node = boss;
  generator.GenerateNextRoom(0);
  engine.Run(6, 0.25f);
  EXPECT_TRUE(capture.Contains(LogLevel::Info, "Map has no more OutgoingNodes !"));
  EXPECT_EQ(playerNode.node, boss);
  EXPECT_EQ(generator.currentRoomSceneName, "Start");
  EXPECT_FALSE(loader.IsLoading());
}

TEST_F(LevelGeneratorTest, ARunStartWithoutRoomSettingsLeavesTheSkyAndFog) {
  start->blueprint->roomSettings = nullptr;
  // A copy and not a reference, so it keeps the values from before Init for the comparison.
  const RenderSettings before = engine.Render();
  generator.Init();
  EXPECT_EQ(engine.Render().fogDensity, before.fogDensity);
  EXPECT_EQ(engine.Render().fogColor, before.fogColor);
  // Asking whether the colour was set, instead of reading it, tells an untouched material from one
  // that was given some default colour.
  EXPECT_FALSE(sky.HasColor("Color_Top"));
}

TEST_F(LevelGeneratorTest, ABlueprintWithoutScenesFailsWithTheRandomItemError) {
  // The list takes the blueprint pointer before the loop overwrites it. The first pass therefore
  // tests a blueprint whose scenes were cleared, and the second a node with no blueprint. Both
  // must throw, with different messages.
  for (NodeBlueprint* bp : {start->blueprint.Get(), static_cast<NodeBlueprint*>(nullptr)}) {
    start->blueprint = bp;
    if (bp) bp->scenes.clear();
    try {
      generator.GetScene(*start);
      ADD_FAILURE() << "GetScene should fail";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), bp ? "RandomItem() Error: the node blueprint " + bp->Name() + " has no scenes"
                                          : "RandomItem() Error: a map node has no blueprint, so no scenes to load");
    }
  }
}

TEST(LevelGeneratorStart, StartsTheRunWhenItFirstRunsIfAskedAndNeedsItsSceneLoader) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  engine.Scenes().AddToBuild("Only", {});
  auto& bp = engine.Assets().Create<NodeBlueprint>("Bp");
  bp.scenes = {SceneReference{"Only", "", -1}};
  auto first = std::make_shared<Node>(Point(0, 0), &bp);
  auto next = std::make_shared<Node>(Point(0, 1), &bp);
  first->AddOutgoing(next->point);
  next->AddIncoming(first->point);
  auto& mapObject = engine.Assets().Create<MapObject>("Map");
  mapObject.SetMap(std::make_shared<Map>(Map::NodeList{first, next}, nullptr));
  auto& player = engine.Assets().Create<NodeObject>("Player");
  // No SceneLoader is added to this object. The first level loads without one, but advancing to
  // the next node needs it and logs an error.
  auto& generator = engine.CreateObject("Game").AddComponent<LevelGenerator>();
  generator.map = &mapObject;
  generator.playerNode = &player;
  // Set before the first frame, because the component acts on it when it first runs.
  generator.initOnStart = true;
  engine.Run(3, 0.25f);
  EXPECT_EQ(player.node, first);
  EXPECT_NE(engine.Scenes().GetSceneByName("Only"), nullptr);

  generator.GenerateNextRoom(0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "LevelGenerator needs a SceneLoader on its object"));
}

}  // namespace
}  // namespace yg
