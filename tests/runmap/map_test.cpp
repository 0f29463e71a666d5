/*
 * Checks lookups on a small map whose nodes are linked by hand, so expected results can be read
 * off the fixture. Nodes are found by point, the ways onward follow from a node's outgoing points,
 * and lookups that fail give null or an empty list. Only the absence of a first node throws.
 */
#include "runmap/map.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <stdexcept>
#include <vector>

#include "map_shape.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// start (1, 0) leads to (0, 1) and (2, 1), which both lead to the boss (1, 2).
struct SmallMap : ::testing::Test {
  // Add does not link nodes to each other, so both directions of a connection have to be written
  // out. Three layers are enough because no generator is involved; it would refuse such a config.
  SmallMap() : content(engine) {
    config = &content.Config("Small", 3, {2, 2}, 3);
    start = Add({1, 0}, {}, {{0, 1}, {2, 1}});
    left = Add({0, 1}, {{1, 0}}, {{1, 2}});
    right = Add({2, 1}, {{1, 0}}, {{1, 2}});
    boss = Add({1, 2}, {{0, 1}, {2, 1}}, {});
    map = std::make_shared<Map>(nodes, config);
  }
  std::shared_ptr<Node> Add(Point p, std::vector<Point> in, std::vector<Point> out) {
    auto node = std::make_shared<Node>(p, content.battle);
    node->incomingPoints = std::move(in);
    node->outgoingPoints = std::move(out);
    nodes.push_back(node);
    return node;
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  test::MapContent content;
  MapConfig* config;
  Map::NodeList nodes;
  std::shared_ptr<Node> start, left, right, boss;
  std::shared_ptr<Map> map;
};

TEST_F(SmallMap, FindsNodesByPointValue) {
  EXPECT_EQ(map->GetNode(Point(2, 1)), right);
  EXPECT_EQ(map->GetNode(Point(1, 1)), nullptr);
  const Point asked[] = {{1, 2}, {5, 5}, {1, 0}};
  // The result has one slot per asked point, in the order asked, with null where no node is found.
  EXPECT_THAT(map->GetNodes(asked), ElementsAre(boss, nullptr, start));
  EXPECT_EQ(map->Config(), config);
}

TEST_F(SmallMap, OutgoingNodesFollowTheOutgoingPointsLeftToRight) {
  EXPECT_THAT(map->GetOutgoingNodes(start->point), ElementsAre(left, right));
  EXPECT_EQ(map->GetOutgoingNodesNumber(start->point), 2);
  EXPECT_THAT(map->GetOutgoingNodes(left->point), ElementsAre(boss));
  EXPECT_TRUE(map->GetOutgoingNodes(boss->point).empty());
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << "the boss simply has no way onward";
}

TEST_F(SmallMap, AnAbsentPointLogsAnErrorAndHasNoWayOnward) {
  EXPECT_TRUE(map->GetOutgoingNodes(Point(3, 7)).empty());
  ASSERT_EQ(log.entries.size(), 1u);
  EXPECT_EQ(log.entries[0].level, LogLevel::Error);
  EXPECT_EQ(log.entries[0].message, "Couldn't find node at 3 / 7");
  EXPECT_EQ(log.entries[0].context, "Small");
  EXPECT_EQ(map->GetOutgoingNodesNumber(Point(3, 7)), 0);

  // With a config the error carries the config's name and needs no log argument. Without one, the
  // log has to be passed in.
  const Map unconfigured(nodes, nullptr);
  log.Clear();
  EXPECT_TRUE(unconfigured.GetOutgoingNodes(Point(3, 7), &engine.Log()).empty());
  ASSERT_EQ(log.entries.size(), 1u) << "a map without config logs to the log it is given";
  EXPECT_EQ(log.entries[0].message, "Couldn't find node at 3 / 7");
}

TEST_F(SmallMap, RandomFirstNodeDrawsAmongTheNodesOfLayerZero) {
  GlobalRandom().Seed(3);
  // Layer 0 holds a single node, so the result is the same whatever is drawn.
  for (int i = 0; i < 20; ++i) EXPECT_EQ(map->GetRandomFirstNode(), start);

  auto second = Add({2, 0}, {}, {{2, 1}});
  const Map twoStarts({start, second, left, right, boss}, config);
  std::set<Node*> drawn;
  for (int i = 0; i < 50; ++i) drawn.insert(twoStarts.GetRandomFirstNode().get());
  EXPECT_EQ(drawn, (std::set<Node*>{start.get(), second.get()}));

  const Map noStart({left, right, boss}, config);
  EXPECT_THROW(
      {
        try {
          noStart.GetRandomFirstNode();
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "RandomItem() Error");
          // The inner catch checks the message and rethrows, so that EXPECT_THROW can still check
          // the type.
          throw;
        }
      },
      std::runtime_error);
}

TEST_F(SmallMap, SharedGivesTheOwnerOrASharedCopyOfAnUnownedMap) {
  EXPECT_EQ(map->Shared(), map);
  // A map on the stack has no shared owner to return, so Shared makes a new Map. The node lists
  // compare equal by pointer, which means that the copy shares its Node objects with the original.
  Map local(nodes, config);
  const std::shared_ptr<Map> copy = local.Shared();
  EXPECT_NE(copy.get(), &local);
  EXPECT_EQ(copy->Nodes(), local.Nodes());
  EXPECT_EQ(copy->Config(), config);
}

}  // namespace
}  // namespace yg
