/*
 * Checks the two holders that run map generation for the rest of the program: an asset that keeps
 * its map and a component that hands the map to listeners. Both take a config, and both report a
 * missing one through the log with their own name as context. No seed is set here, so the maps are
 * checked for shape, not for exact content.
 */
#include "runmap/map_object.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "foundation/array_utility.h"
#include "map_shape.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"
#include "runmap/map_creator.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

struct MapHolders : ::testing::Test {
  MapHolders() : content(engine) { config = &content.Config("Midgard", 6, {2, 4}, 2); }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  test::MapContent content;
  MapConfig* config;
};

TEST_F(MapHolders, MapObjectGeneratesFromItsConfigOrAGivenOneAndKeepsTheMapUntilDeleted) {
  auto& holder = engine.Assets().Create<MapObject>("RunMap");
  EXPECT_EQ(holder.Map(), nullptr) << "empty until generated";
  holder.generationConfig = config;
  holder.GenerateMap();
  ASSERT_NE(holder.Map(), nullptr);
  EXPECT_EQ(holder.Map()->Config(), config);
  EXPECT_THAT(test::ShapeProblems(*holder.Map(), 6, 4), IsEmpty());
  EXPECT_TRUE(log.Contains(LogLevel::Info, " Attempt(s) to generate map"));
  EXPECT_EQ(log.entries.back().context, "RunMap");

  MapConfig& other = content.Config("Jotunheim", 8, {3, 6}, 4);
  // Holding the first map keeps its address in use, so the inequality below really means a new
  // object.
  const auto first = holder.Map();
  holder.GenerateMap(&other);
  EXPECT_EQ(holder.Map()->Config(), &other);
  EXPECT_NE(holder.Map(), first);
  EXPECT_EQ(holder.generationConfig.Get(), config);

  holder.DeleteMap();
  EXPECT_EQ(holder.Map(), nullptr);
}

TEST_F(MapHolders, MapObjectWithoutConfigIsLeftEmptyAfterTheError) {
  auto& holder = engine.Assets().Create<MapObject>("RunMap");
  // A map is set beforehand to show that a failed generation clears the old one and does not leave
  // it in place.
  holder.SetMap(std::make_shared<Map>());
  holder.GenerateMap();
  EXPECT_EQ(holder.Map(), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There was no MapConfig when map was generated"));
}

TEST_F(MapHolders, MapObjectCopySharesTheMapButHasAFreshGenerator) {
  auto& holder = engine.Assets().Create<MapObject>("RunMap");
  holder.generationConfig = config;
  holder.GenerateMap();
  // Without this the zero attempts expected of the copy would prove nothing, as the source could
  // be unused too.
  ASSERT_NE(holder.Generator().Attempts(), 0);
  MapObject copy(holder);
  EXPECT_EQ(copy.Map(), holder.Map());
  EXPECT_EQ(copy.generationConfig.Get(), config);
  EXPECT_EQ(copy.Generator().Config(), nullptr);
  EXPECT_EQ(copy.Generator().Attempts(), 0);
  EXPECT_THAT(copy.Generator().Nodes(), IsEmpty());
  EXPECT_THAT(copy.Generator().Paths(), IsEmpty());
}

TEST_F(MapHolders, MapCreatorRaisesEachGeneratedMapOrNoneWithoutConfig) {
  auto& creator = engine.CreateObject("Creator").AddComponent<MapCreator>();
  std::vector<std::shared_ptr<Map>> raised;
  creator.OnMapGenerated.AddListener([&](const std::shared_ptr<Map>& map) { raised.push_back(map); });
  // No config is set yet. The event is raised even so, with a null map, so listeners must be ready
  // for null.
  creator.GenerateMap();
  creator.config = config;
  creator.GenerateMap();
  ASSERT_EQ(raised.size(), 2u);
  EXPECT_EQ(raised[0], nullptr);
  ASSERT_NE(raised[1], nullptr);
  EXPECT_THAT(test::ShapeProblems(*raised[1], 6, 4), IsEmpty());
  EXPECT_EQ(log.entries.front().message, "There was no MapConfig when map was generated");
  EXPECT_EQ(log.entries.front().context, "Creator");
}

}  // namespace
}  // namespace yg
