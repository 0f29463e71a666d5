/*
 * Checks a player's way through a map, from StartRun to the boss. StartRun puts the player on a
 * start node, after generating a map if its flag is true or on the map already held if it is
 * false. Advance then follows one outgoing point by index and moves the player, or returns null,
 * logs why and leaves the player in place.
 */
#include "runmap/map_travel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "foundation/array_utility.h"
#include "map_shape.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// The member initialisers have created mapObject and playerNode before the constructor body runs.
// Seeding there makes the map that StartRun generates later repeatable.
struct Travel : ::testing::Test {
  Travel() : content(engine) {
    mapObject.generationConfig = &content.Config("Midgard", 7, {2, 4}, 3);
    GlobalRandom().Seed(21);
    ArrayUtility::SeedShuffle(21);
  }
  std::shared_ptr<Node> Advance(int pathIndex) {
    return MapTravel::Advance(mapObject, playerNode, pathIndex, engine.Log());
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  test::MapContent content;
  MapObject& mapObject = engine.Assets().Create<MapObject>("RunMap");
  NodeObject& playerNode = engine.Assets().Create<NodeObject>("PlayerNode");
};

TEST_F(Travel, ARunStartsOnTheStartNodeAndEveryDoorLeadsUpToTheBoss) {
  const auto start = MapTravel::StartRun(mapObject, playerNode, true);
  ASSERT_NE(mapObject.Map(), nullptr);
  EXPECT_EQ(start, mapObject.Map()->Nodes().front());
  EXPECT_EQ(playerNode.node, start);
  EXPECT_EQ(start->point.y, 0);

  // Always taking the last door climbs one layer per step and stops at the boss.
  for (int layer = 1; layer < 7; ++layer) {
    const auto current = playerNode.node;
    const auto next = Advance(current->NumberOfOutgoings() - 1);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->point, current->outgoingPoints.back());
    EXPECT_EQ(next->point.y, layer);
    EXPECT_EQ(playerNode.node, next);
  }
  const auto boss = playerNode.node;
  log.Clear();
  EXPECT_EQ(Advance(0), nullptr);
  EXPECT_EQ(playerNode.node, boss) << "nothing changes on the boss node";
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Info);
  EXPECT_EQ(log.entries[0].message, "Map has no more OutgoingNodes !");
}

TEST_F(Travel, ThePathIndexCountsOutgoingNodesFromTheLeft) {
  auto start = std::make_shared<Node>(Point(2, 0), content.battle);
  start->outgoingPoints = {Point(1, 1), Point(3, 1)};
  auto left = std::make_shared<Node>(Point(1, 1), content.battle);
  auto right = std::make_shared<Node>(Point(3, 1), content.elite);
  mapObject.SetMap(std::make_shared<Map>(Map::NodeList{start, left, right}, nullptr));
  MapTravel::StartRun(mapObject, playerNode, false);
  EXPECT_EQ(playerNode.node, start) << "the map set earlier is used unchanged";
  EXPECT_EQ(Advance(1), right);
  // Puts the player back, so that the second door is tried from the same node.
  playerNode.node = start;
  EXPECT_EQ(Advance(0), left);
}

TEST_F(Travel, ARequestWithoutAWayOnwardChangesNothing) {
  MapTravel::StartRun(mapObject, playerNode, true);
  const auto start = playerNode.node;
  log.Clear();
  // Valid indices run from 0 to count - 1, so both the count itself and -1 are out of range. Each
  // gives one warning.
  EXPECT_EQ(Advance(start->NumberOfOutgoings()), nullptr);
  EXPECT_EQ(Advance(-1), nullptr);
  EXPECT_EQ(playerNode.node, start);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);

  // A node of an older map: not found in the current one, so no way onward.
  mapObject.GenerateMap();
  log.Clear();
  // The map has layers 0 to 6, so no node can lie at (9, 9). The lookup logs the error, and the
  // empty result is then treated like that of the boss, with the Info message.
  playerNode.node = std::make_shared<Node>(Point(9, 9), nullptr);
  EXPECT_EQ(Advance(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Couldn't find node at 9 / 9"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Map has no more OutgoingNodes !"));

  mapObject.DeleteMap();
  EXPECT_EQ(Advance(0), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "There is no map to advance on"));
}

TEST_F(Travel, AWayOnwardToAPointWithoutANodeIsAnErrorAndThePlayerStays) {
  auto start = std::make_shared<Node>(Point(2, 0), content.battle);
  start->outgoingPoints = {Point(1, 1), Point(3, 1)};
  auto left = std::make_shared<Node>(Point(1, 1), content.battle);
  mapObject.SetMap(std::make_shared<Map>(Map::NodeList{start, left}, nullptr));
  MapTravel::StartRun(mapObject, playerNode, false);
  // Index 1 is within the two outgoing points, so this is no bad request but a broken map: the
  // target (3, 1) has no node. That explains the Error where an index out of range gives a
  // Warning.
  EXPECT_EQ(Advance(1), nullptr);
  EXPECT_EQ(playerNode.node, start);
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Error);
  EXPECT_EQ(log.entries[0].message, "Couldn't find node at 3 / 1");
  // The broken door does not spoil the other one, which still leads to its node.
  EXPECT_EQ(Advance(0), left);
}

// Covers both a missing map and one without nodes. The exception comes before the player is
// placed, so playerNode stays empty.
TEST_F(Travel, NoRunStartsWithoutAMap) {
  EXPECT_THROW(MapTravel::StartRun(mapObject, playerNode, false), std::runtime_error);
  mapObject.SetMap(std::make_shared<Map>());
  EXPECT_THROW(MapTravel::StartRun(mapObject, playerNode, false), std::runtime_error);
  EXPECT_EQ(playerNode.node, nullptr);
}

}  // namespace
}  // namespace yg
