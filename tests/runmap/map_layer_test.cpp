/*
 * Checks how a layer picks a blueprint from its weighted table. Tests build tables from pairs of
 * blueprint and weight, seed the global random source and compare the drawn blueprint with the row
 * that the weights call for.
 */
#include "runmap/map_layer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/random.h"
#include "runmap/node_blueprint.h"

namespace yg {
namespace {

struct MapLayerDraw : ::testing::Test {
  NodeBlueprint& Blueprint(const std::string& id) { return engine.Assets().Create<NodeBlueprint>(id); }
  MapLayer LayerOf(std::vector<std::pair<NodeBlueprint*, int>> rows) {
    auto& table = engine.Assets().Create<BlueprintLayerObject>("table" + std::to_string(++tables));
    for (auto [blueprint, chance] : rows) {
      BlueprintLayer row;
      row.blueprint = blueprint;
      row.chance = chance;
      table.layer.push_back(row);
    }
    MapLayer layer;
    layer.blueprintLayerObject = &table;
    return layer;
  }
  Engine engine;
  int tables = 0;
};

TEST_F(MapLayerDraw, WalksRowsInOrderUntilTheRunningTotalReachesAFloatDrawUpToTheSum) {
  NodeBlueprint& a = Blueprint("a");
  NodeBlueprint& b = Blueprint("b");
  NodeBlueprint& c = Blueprint("c");
  const MapLayer layer = LayerOf({{&a, 10}, {&b, 30}, {&c, 60}});
  GlobalRandom().Seed(5);
  // Seeded like the global source, so it yields the same floats in step, provided that a draw uses
  // exactly one. The running totals are 10, 40 and 100: r = 35 passes a and stops at b, and
  // exactly 10 still belongs to a.
  Random replay(5);
  int counts[3] = {};
  for (int i = 0; i < 2000; ++i) {
    const float r = replay.Range(0.0f, 100.0f);
    NodeBlueprint* expected = r <= 10 ? &a : r <= 40 ? &b : &c;
    NodeBlueprint* drawn = layer.GetRandomBlueprint();
    ASSERT_EQ(drawn, expected) << "draw " << i;
    ++counts[drawn == &a ? 0 : drawn == &b ? 1 : 2];
  }
  EXPECT_GT(counts[2], counts[1]);
  EXPECT_GT(counts[1], counts[0]);
}

// For zeroesFirst the totals are 0, 0 and 5, so a draw above 0 passes both empty rows and stops at
// c. For allZero the sum is 0, the draw is 0, and the first row already reaches it.
TEST_F(MapLayerDraw, ZeroWeightsAreSkippedExceptTheFirstRowOnADrawOfZero) {
  NodeBlueprint& a = Blueprint("a");
  NodeBlueprint& b = Blueprint("b");
  NodeBlueprint& c = Blueprint("c");
  const MapLayer zeroesFirst = LayerOf({{&a, 0}, {&b, 0}, {&c, 5}});
  const MapLayer allZero = LayerOf({{&a, 0}, {&b, 0}});
  GlobalRandom().Seed(9);
  for (int i = 0; i < 200; ++i) {
    EXPECT_EQ(zeroesFirst.GetRandomBlueprint(), &c);
    EXPECT_EQ(allZero.GetRandomBlueprint(), &a);
  }
}

TEST_F(MapLayerDraw, GivesNoneForAMissingOrEmptyTableOrARowWithoutBlueprint) {
  EXPECT_EQ(MapLayer{}.GetRandomBlueprint(), nullptr);
  EXPECT_EQ(LayerOf({}).GetRandomBlueprint(), nullptr);
  EXPECT_EQ(LayerOf({{nullptr, 5}}).GetRandomBlueprint(), nullptr);
}

}  // namespace
}  // namespace yg
