/*
 * Loads run map content from JSON, both the game's own folder and short inline texts, and checks
 * what the loaded assets do: generate maps, pass them through wired events to a holder, and
 * survive being written and read back. Each test gets a new engine, and the kinds are registered
 * before anything is loaded. Loader errors are joined into one string, so an empty string means
 * the load succeeded. Generation draws on global random state, which the tests that go through
 * many maps or save one seed first.
 */
#include "runmap/runmap_kinds.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "foundation/array_utility.h"
#include "foundation/foundation_kinds.h"
#include "map_shape.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "platform/reflect.h"
#include "runmap/map_creator.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

// Stands for the level side's sky and fog settings (kind "RoomSettings"), which node
// blueprints refer to.
struct SkySettings : DataAsset {
  std::string_view KindName() const override { return "RoomSettings"; }
};

// Puts one error on each line; comparing the result with an empty string makes a failing test
// print every message.
std::string AllMessages(const ContentErrors& errors) {
  std::string all;
  for (const auto& e : errors) all += Format(e) + "\n";
  return all;
}

struct RunmapContent : ::testing::Test {
  RunmapContent() {
    RegisterFoundationKinds(engine.Types());
    RegisterRunmapKinds(engine.Types());
  }
  // Each call makes its own loader but fills the fixture's engine, so a loaded text can refer to
  // assets created earlier in the test.
  std::string Load(const std::string& text) {
    ContentLoader loader(engine);
    return AllMessages(loader.LoadTexts({{"test.json", text}}));
  }
  Engine engine;
  CaptureSink log;
  // Declared last so that it is destroyed first, while the engine's log and the sink it refers to
  // still exist.
  ScopedSink attached{engine.Log(), log};
};

TEST_F(RunmapContent, TheGamesMapContentLoadsAndEveryConfigMakesRuns) {
  ContentLoader loader(engine);
  ASSERT_EQ(AllMessages(loader.LoadFolder(YG_SOURCE_DIR "/content/runmap")), "");

  for (const char* id : {"BattleNode", "EliteNode", "MerchantNode", "MysteryNode", "JarNode", "BossNode"}) {
    const auto* blueprint = engine.Assets().Find<NodeBlueprint>(id);
    ASSERT_NE(blueprint, nullptr) << id;
    EXPECT_THAT(blueprint->scenes, testing::Not(IsEmpty())) << id;
  }
  const auto configs = engine.Assets().FindAll<MapConfig>();
  ASSERT_FALSE(configs.empty());
  bool longRun = false;
  MapGenerator generator;
  for (MapConfig* config : configs) {
    SCOPED_TRACE(config->Name());
    EXPECT_EQ(config->RunProblem(), "");
    EXPECT_EQ(config->GridWidth() % 2, 0) << "authored widths are even";
    const int layers = static_cast<int>(config->layers.size());
    // One config in this range is enough, so the result is gathered over the loop and checked
    // after it.
    longRun |= layers >= 12 && config->GridWidth() >= 4 && config->GridWidth() <= 7;
    for (int seed = 1; seed <= 25; ++seed) {
      // The shuffle has a seed of its own, so both are set before each generation; the seed
      // printed on a failure then gives the same map again.
      GlobalRandom().Seed(seed);
      ArrayUtility::SeedShuffle(seed);
      const auto map = generator.GenerateMap(config);
      ASSERT_NE(map, nullptr);
      EXPECT_THAT(test::ShapeProblems(*map, layers, config->GridWidth()), IsEmpty()) << seed;
      EXPECT_EQ(map->Nodes().back()->blueprint->Name(), "BossNode");
    }
  }
  EXPECT_TRUE(longRun) << "a config of 12 layers or more, 4 to 7 columns wide";
  EXPECT_EQ(log.Count(LogLevel::Error), 0);

  auto* holder = engine.Assets().Find<MapObject>("RunMap");
  ASSERT_NE(holder, nullptr);
  // Compares with the first config that FindAll gives, so content in which another config comes
  // first fails here.
  EXPECT_EQ(holder->generationConfig.Get(), configs.front());
  EXPECT_NE(engine.Assets().Find<NodeObject>("PlayerNode"), nullptr);
}

TEST_F(RunmapContent, AGeneratedMapTravelsThroughWiringToTheMapHolder) {
  ASSERT_EQ(Load(R"({
    "assets": [
      {"kind": "NodeBlueprint", "id": "Fight", "scenes": ["Battle1"]},
      {"kind": "BlueprintLayerObject", "id": "Fights", "layer": [{"blueprint": "Fight", "chance": 20}]},
      {"kind": "MapConfig", "id": "Small", "numberOfPreBossNodes": [1, 3], "minNumberOfStartingNodes": 2,
       "layers": [{"blueprintLayerObject": "Fights"}, {"blueprintLayerObject": "Fights"},
                  {"blueprintLayerObject": "Fights"}, {"blueprintLayerObject": "Fights"}]},
      {"kind": "MapObject", "id": "RunMap"}
    ],
    "templates": [{"id": "Creator", "root": {"name": "Creator", "components": [
      {"kind": "MapCreator", "config": "Small", "OnMapGenerated": [{"asset": "RunMap", "call": "SetMap"}]}
    ]}}]
  })"),
            "");
  SceneObject& object = engine.Instantiate(*engine.Assets().Find<Template>("Creator")->Root());
  auto* creator = object.GetComponent<MapCreator>();
  std::shared_ptr<Map> raised;
  // A second listener beside the one authored in the JSON; it keeps the raised pointer so that it
  // can be compared with the holder's.
  creator->OnMapGenerated.AddListener([&](const std::shared_ptr<Map>& map) { raised = map; });
  creator->GenerateMap();
  auto* holder = engine.Assets().Find<MapObject>("RunMap");
  ASSERT_NE(raised, nullptr);
  EXPECT_EQ(holder->Map(), raised) << "the holder shares the very map raised";

  // Without a config the event must still be raised, carrying null. The holder gets its map
  // through that event, so a creator that returned silently would leave the first map in place.
  creator->config = nullptr;
  creator->GenerateMap();
  EXPECT_EQ(holder->Map(), nullptr) << "a failed generation empties the holder";
}

TEST_F(RunmapContent, MapHoldersWriteAndReadTheirMapAsPlainRecords) {
  test::MapContent content(engine);
  auto& holder = engine.Assets().Create<MapObject>("RunMap");
  GlobalRandom().Seed(6);
  holder.GenerateMap(&content.Config("Five", 5, {2, 4}, 2));
  auto& player = engine.Assets().Create<NodeObject>("PlayerNode");
  player.node = holder.Map()->Nodes()[1];

  Json saved = Json::object();
  saved["assets"] = Json::array();
  // The casts give the list one element type, since the two assets are of different classes.
  for (const DataAsset* asset : {static_cast<DataAsset*>(&holder), static_cast<DataAsset*>(&player)}) {
    Json entry = FieldsToJson(*asset, engine.Types());
    entry["kind"] = std::string(asset->KindName());
    // New IDs make the load create second assets beside the originals, so that the two can be
    // compared.
    entry["id"] = asset->Name() + "Copy";
    saved["assets"].push_back(entry);
  }
  // The config is written as its ID and not as a nested record. Reading it back finds the same
  // asset, which the pointer comparison of the two configs below relies on.
  EXPECT_EQ(saved["assets"][0]["map"]["config"], "Five");
  EXPECT_EQ(saved["assets"][1]["node"]["point"], Json({{"x", player.node->point.x}, {"y", player.node->point.y}}));
  ASSERT_EQ(Load(saved.dump()), "");
  const auto* copy = engine.Assets().Find<MapObject>("RunMapCopy");
  ASSERT_NE(copy->Map(), nullptr);
  EXPECT_EQ(test::Describe(*copy->Map()), test::Describe(*holder.Map()));
  EXPECT_EQ(copy->Map()->Config(), holder.Map()->Config());
  const auto* playerCopy = engine.Assets().Find<NodeObject>("PlayerNodeCopy");
  ASSERT_NE(playerCopy->node, nullptr);
  // The node is compared by its contents, since the copy is read from a record of its own.
  EXPECT_EQ(playerCopy->node->point, player.node->point);
  EXPECT_EQ(playerCopy->node->outgoingPoints, player.node->outgoingPoints);
}

TEST_F(RunmapContent, AnAuthoredNodeIsDrawnAtItsPointUnlessPlaced) {
  ASSERT_EQ(Load(R"({"assets": [
      {"kind": "NodeObject", "id": "AtPoint", "node": {"point": {"x": 3, "y": 2}}},
      {"kind": "NodeObject", "id": "Placed", "node": {"position": [0.5, 4], "point": {"x": 3, "y": 2}}}]})"),
            "");
  // No position is given, so it is taken from the point (3, 2); the other node gives (0.5, 4) and
  // its equal point must not replace that.
  EXPECT_EQ(engine.Assets().Find<NodeObject>("AtPoint")->node->position, Vector2(3, 2));
  EXPECT_EQ(engine.Assets().Find<NodeObject>("Placed")->node->position, Vector2(0.5f, 4));
}

TEST_F(RunmapContent, RoomSettingsOfABlueprintMustBeRoomSettings) {
  // Has to come before the load, which creates an asset of this kind.
  engine.Types().Register<SkySettings>("RoomSettings");
  EXPECT_EQ(Load(R"({"assets": [
      {"kind": "RoomSettings", "id": "Forest"},
      {"kind": "NodeBlueprint", "id": "Fight", "roomSettings": "Forest"},
      {"kind": "NodeBlueprint", "id": "Plain", "roomSettings": null}
    ]})"),
            "");
  const auto* fight = engine.Assets().Find<NodeBlueprint>("Fight");
  EXPECT_EQ(fight->RoomSettingsAs<SkySettings>(), engine.Assets().Find("Forest"));
  EXPECT_EQ(engine.Assets().Find<NodeBlueprint>("Plain")->roomSettings.Get(), nullptr);

  // "Wrong" exists, so the reference is found and fails on its kind alone. The path counts assets
  // from 0, which makes /assets/1 the blueprint "Odd".
  EXPECT_THAT(Load(R"({"assets": [
      {"kind": "MapConfig", "id": "Wrong"},
      {"kind": "NodeBlueprint", "id": "Odd", "roomSettings": "Wrong"}
    ]})"),
              HasSubstr("/assets/1/roomSettings: asset \"Wrong\" is a MapConfig, expected a RoomSettings"));
}

}  // namespace
}  // namespace yg
