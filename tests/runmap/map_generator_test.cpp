/*
 * Checks generated maps, the log entries written along the way and the use of random numbers.
 * Tests that look at a map's content seed both random sources, call GenerateMap, then inspect the
 * returned map, the captured log or the generator's working state. The random state carries on
 * from one generation to the next, so the order of calls after seeding is part of what is
 * compared.
 */
#include "runmap/map_generator.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "foundation/array_utility.h"
#include "map_shape.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The shuffle keeps a seed of its own, so seeding GlobalRandom alone would leave shuffled orders
// dependent on whatever ran before.
void SeedBoth(int seed) {
  GlobalRandom().Seed(seed);
  ArrayUtility::SeedShuffle(seed);
}

// Member order matters: engine and log are built before attached, which refers to both, and are
// destroyed after it.
struct Generation : ::testing::Test {
  Generation() : content(engine) { generator.SetLog(&engine.Log()); }
  std::vector<std::string> Messages(LogLevel level) const {
    std::vector<std::string> out;
    for (const auto& e : log.entries)
      if (e.level == level) out.push_back(e.message);
    return out;
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  test::MapContent content;
  MapGenerator generator;
};

TEST_F(Generation, EveryMapHasTheShapeOfARunForManySeedsAndConfigs) {
  const struct {
    int layers;
    Vector2Int preBoss;
    int minStarting;
  } configs[] = {
      {5, {2, 4}, 2}, {12, {2, 4}, 3}, {15, {3, 6}, 4}, {15, {2, 7}, 7},
      {8, {1, 3}, 5}, {4, {1, 1}, 2},  {10, {4, 6}, 0}, {20, {1, 8}, 2},
  };
  int configIndex = 0;
  for (const auto& c : configs) {
    MapConfig& config = content.Config("Config" + std::to_string(configIndex++), c.layers, c.preBoss, c.minStarting);
    const int width = config.GridWidth();
    for (int seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(::testing::Message() << config.Name() << " width " << width << " seed " << seed);
      SeedBoth(seed);
      log.Clear();
      const auto map = generator.GenerateMap(&config);
      ASSERT_NE(map, nullptr);
      ASSERT_THAT(test::ShapeProblems(*map, c.layers, width), IsEmpty()) << test::Describe(*map);
      EXPECT_EQ(map->Config(), &config);

      // ShapeProblems has just confirmed the order by layer and the single nodes in the first and
      // last layers, so front is the start and back is the boss.
      const Point start = map->Nodes().front()->point;
      const Point boss = map->Nodes().back()->point;
      // An even width has two middle columns and either will do: width 4 allows 1 or 2. An odd
      // width leaves no choice: width 7 puts the start in column 3 and the boss in column 4.
      if (width % 2 == 0) {
        EXPECT_TRUE(start.x == width / 2 || start.x == width / 2 - 1);
        EXPECT_TRUE(boss.x == width / 2 || boss.x == width / 2 - 1);
      } else {
        EXPECT_EQ(start.x, width / 2) << "the middle column";
        EXPECT_EQ(boss.x, (width + 1) / 2) << "one column right of the middle";
      }
      EXPECT_EQ(map->GetNode(boss)->blueprint.Get(), content.boss);

      int preBoss = 0, firstLayer = 0;
      for (const auto& node : map->Nodes()) {
        preBoss += node->point.y == c.layers - 2;
        firstLayer += node->point.y == 1;
        EXPECT_NE(node->blueprint.Get(), nullptr);
      }
      EXPECT_GE(preBoss, c.preBoss.x);
      EXPECT_LE(preBoss, c.preBoss.y);
      const int attempts = generator.Attempts();
      // Below the limit the last set of paths was accepted, which caps layer 1 at minStarting
      // nodes, so the value acts as an upper bound: {12, {2, 4}, 3} allows at most 3. At the limit
      // the kept set may not have been accepted, so the count is left unchecked.
      if (attempts < MapGenerator::kMaxAttempts) {
        EXPECT_LE(firstLayer, c.minStarting);
      }
      if (c.minStarting >= c.preBoss.y) {
        EXPECT_EQ(attempts, 1) << "every set of paths is accepted";
      }
      if (c.minStarting == 0) {
        EXPECT_EQ(attempts, 100) << "no set of paths is ever accepted";
      }
      EXPECT_THAT(Messages(LogLevel::Info), ElementsAre(std::to_string(attempts) + " Attempt(s) to generate map"));
      EXPECT_THAT(Messages(LogLevel::Error), IsEmpty());
    }
  }
}

TEST_F(Generation, TheSameSeedGivesTheSameMap) {
  MapConfig& config = content.Config("Long", 15, {3, 7}, 4);
  SeedBoth(2024);
  const std::string first = test::Describe(*generator.GenerateMap(&config));
  SeedBoth(2024);
  EXPECT_EQ(test::Describe(*generator.GenerateMap(&config)), first);
  // Guards against a generator that ignores its seed, which the comparison of two equal seeds
  // would let through.
  SeedBoth(2025);
  EXPECT_NE(test::Describe(*generator.GenerateMap(&config)), first);
  // Pins the order and the bounds of every random draw: a change to either shows up here.
  EXPECT_EQ(test::Hash(first), 7312152911797964726u) << first;
}

TEST_F(Generation, ANewMapLeavesTheEarlierOneUntouched) {
  MapConfig& config = content.Config("Five", 5, {2, 4}, 2);
  SeedBoth(11);
  const auto first = generator.GenerateMap(&config);
  const std::string before = test::Describe(*first);
  const auto second = generator.GenerateMap(&config);
  EXPECT_EQ(test::Describe(*first), before);
  for (const auto& node : second->Nodes())
    for (const auto& old : first->Nodes()) EXPECT_NE(node, old);
}

// Both loops start from the same seeds and make 30 maps without reseeding. Equal lists need the
// same number of draws as well as the same values, since one surplus draw would shift the maps
// after it.
TEST_F(Generation, AGeneratorReusedForManyMapsMakesTheMapsAFreshOneWould) {
  MapConfig& config = content.Config("Long", 15, {3, 7}, 4);
  std::vector<std::string> reused, fresh;
  SeedBoth(77);
  std::shared_ptr<Map> kept;
  for (int i = 0; i < 30; ++i) {
    std::shared_ptr<Map> map = generator.GenerateMap(&config);
    reused.push_back(test::Describe(*map));
    if (i == 10) kept = map;  // one map still held while later ones are made
  }
  SeedBoth(77);
  for (int i = 0; i < 30; ++i) fresh.push_back(test::Describe(*MapGenerator().GenerateMap(&config)));
  EXPECT_EQ(reused, fresh);
  EXPECT_EQ(test::Describe(*kept), fresh[10]) << "a map someone holds is never remade";
}

// Null, three layers and a lower bound of 0 pre-boss nodes are refused, while the sweep above does
// generate four layers. A refusal returns null and logs one Error but no attempt message.
TEST_F(Generation, RefusesAMissingOrUnplayableConfigWithAnError) {
  EXPECT_EQ(generator.GenerateMap(nullptr), nullptr);
  MapConfig& three = content.Config("Three", 3, {2, 3}, 2);
  EXPECT_EQ(generator.GenerateMap(&three), nullptr);
  MapConfig& noPath = content.Config("NoPath", 6, {0, 3}, 2);
  EXPECT_EQ(generator.GenerateMap(&noPath), nullptr);
  EXPECT_THAT(Messages(LogLevel::Error),
              ElementsAre("There was no MapConfig when map was generated", three.RunProblem(), noPath.RunProblem()));
  EXPECT_EQ(log.entries[1].context, "Three");
  EXPECT_THAT(Messages(LogLevel::Info), IsEmpty());
}

TEST_F(Generation, LogsEachNodeOfALayerWithoutBlueprintAndGoesOn) {
  MapConfig& config = content.Config("Holes", 5, {2, 4}, 2);
  config.layers[2].blueprintLayerObject = &content.Table("Unset", {{nullptr, 10}});
  SeedBoth(4);
  const auto map = generator.GenerateMap(&config);
  ASSERT_NE(map, nullptr);
  EXPECT_THAT(Messages(LogLevel::Error), ElementsAre("Map layer has no blueprint !", "Map layer has no blueprint !",
                                                     "Map layer has no blueprint !", "Map layer has no blueprint !"))
      << "once per column of the layer";
  // The four errors count grid columns. The finished map may keep fewer nodes in layer 2, and
  // those it keeps are the ones without a blueprint.
  for (const auto& node : map->Nodes()) EXPECT_EQ(node->blueprint.Get() == nullptr, node->point.y == 2);
}

TEST_F(Generation, WalksMoveOneLayerAndAtMostOneColumnPerStepInsideTheGrid) {
  SeedBoth(8);
  for (int i = 0; i < 200; ++i) {
    // Walks from layer 9 down to layer 1 in 5 columns. Both ends are included, hence 9 points, and
    // false holds the first step to one column as well.
    const auto down = generator.Path(Point(i % 5, 9), 1, 5, false);
    ASSERT_EQ(down.size(), 9u);
    EXPECT_EQ(down.front(), Point(i % 5, 9));
    for (size_t k = 1; k < down.size(); ++k) {
      EXPECT_EQ(down[k].y, down[k - 1].y - 1);
      EXPECT_LE(std::abs(down[k].x - down[k - 1].x), 1);
      EXPECT_TRUE(down[k].x >= 0 && down[k].x < 5);
    }
  }
  std::set<int> firstSteps;
  for (int i = 0; i < 200; ++i) {
    // Climbs from layer 0 to layer 3, giving 4 points. From column 0 a limited step could reach
    // just columns 0 and 1, so seeing all six proves that true frees the first step.
    const auto up = generator.Path(Point(0, 0), 3, 6, true);
    ASSERT_EQ(up.size(), 4u);
    EXPECT_EQ(up.back().y, 3);
    firstSteps.insert(up[1].x);
  }
  EXPECT_EQ(firstSteps, (std::set<int>{0, 1, 2, 3, 4, 5})) << "the first step may go to any column";
}

TEST_F(Generation, AWalkToItsOwnLayerIsRefused) {
  EXPECT_THAT(generator.Path(Point(2, 3), 3, 4, false), IsEmpty());
  EXPECT_THAT(Messages(LogLevel::Error), ElementsAre("Can't make path to the same layer"));
}

TEST_F(Generation, ACrossingBecomesTwoStraightConnectionsAndAtMostOneDiagonal) {
  MapConfig& config = content.Config("Square", 4, {1, 2}, 2);
  std::set<std::string> outcomes;
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    // A grid of two columns whose layers 1 and 2 are joined only by two crossing diagonals.
    SeedBoth(seed);
    ASSERT_NE(generator.GenerateMap(&config), nullptr);  // builds the working grid
    for (const auto& layer : generator.Nodes()) {
      for (const auto& node : layer) {
        node->incomingPoints.clear();
        node->outgoingPoints.clear();
      }
    }
    Node& bottom = *generator.GetNode({0, 1});
    Node& bottomRight = *generator.GetNode({1, 1});
    Node& top = *generator.GetNode({0, 2});
    Node& topRight = *generator.GetNode({1, 2});
    bottom.AddOutgoing(topRight.point);
    topRight.AddIncoming(bottom.point);
    bottomRight.AddOutgoing(top.point);
    top.AddIncoming(bottomRight.point);

    // A copy of the random state reveals the coming float without using it up. The global state
    // ends where the copy does if RemoveCrossConnections draws exactly one.
    Random replay = GlobalRandom();
    const float r = replay.Range(0.0f, 1.0f);
    generator.RemoveCrossConnections();
    EXPECT_TRUE(GlobalRandom() == replay) << "one float per resolved crossing";

    // The straight connections are expected whatever the draw. Below 0.2 both diagonals go; with r
    // = 0.45 bottomRight leads to both top and topRight while bottom leads to top alone; from 0.6
    // the other diagonal stays instead.
    std::vector<Point> expectedFromBottom{top.point}, expectedFromBottomRight{topRight.point};
    if (r >= 0.6f) expectedFromBottom.push_back(topRight.point);
    if (r >= 0.2f && r < 0.6f) expectedFromBottomRight.insert(expectedFromBottomRight.begin(), top.point);
    EXPECT_THAT(bottom.outgoingPoints, ::testing::UnorderedElementsAreArray(expectedFromBottom));
    EXPECT_THAT(bottomRight.outgoingPoints, ::testing::UnorderedElementsAreArray(expectedFromBottomRight));
    // A connection is stored twice, as an outgoing point below and an incoming point above, so
    // changing one side alone would leave the grid inconsistent.
    for (Node* upper : {&top, &topRight}) {
      for (Node* lower : {&bottom, &bottomRight}) {
        const bool down = std::ranges::find(upper->incomingPoints, lower->point) != upper->incomingPoints.end();
        const bool up = std::ranges::find(lower->outgoingPoints, upper->point) != lower->outgoingPoints.end();
        EXPECT_EQ(down, up) << "both sides of a connection agree";
      }
    }
    outcomes.insert(r < 0.2f ? "both removed" : r < 0.6f ? "kept bottomRight->top" : "kept bottom->topRight");
  }
  EXPECT_EQ(outcomes.size(), 3u);
}

}  // namespace
}  // namespace yg
