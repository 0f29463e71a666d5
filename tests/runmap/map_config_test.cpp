/*
 * Checks the grid width a map configuration yields and the text it gives when it cannot produce a
 * run. An empty text means the configuration is usable. The failing configurations each break one
 * rule, so the expected message shows which rule was hit.
 */
#include "runmap/map_config.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "map_shape.h"
#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::HasSubstr;

TEST(MapConfig, GridWidthIsTheLargerOfTheMostPreBossNodesAndTheStartingNodes) {
  const struct {
    Vector2Int preBoss;
    int minStarting;
    int width;
  } cases[] = {{{2, 4}, 3, 4}, {{2, 4}, 6, 6}, {{1, 1}, 0, 1}, {{3, 7}, 7, 7}};
  // The width is the larger of preBoss.y and the starting minimum: (2, 4) with 3 gives 4, with 6
  // it gives 6. The lower bound preBoss.x plays no part.
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.preBoss.x << "," << c.preBoss.y << " min " << c.minStarting);
    MapConfig config;
    config.numberOfPreBossNodes = c.preBoss;
    config.minNumberOfStartingNodes = c.minStarting;
    EXPECT_EQ(config.GridWidth(), c.width);
  }
}

TEST(MapConfig, NamesWhatKeepsItFromMakingARun) {
  Engine engine;
  test::MapContent content(engine);
  EXPECT_EQ(content.Config("Fine", 4, {1, 2}, 2).RunProblem(), "");
  EXPECT_THAT(content.Config("Three", 3, {1, 2}, 2).RunProblem(),
              HasSubstr("MapConfig Three has 3 layers; a map needs at least 4"));
  EXPECT_THAT(content.Config("NoPath", 6, {0, 2}, 2).RunProblem(),
              HasSubstr("MapConfig NoPath has numberOfPreBossNodes.x 0; at least 1 path is needed"));
  // The starting minimum of 4 keeps the grid wide enough, leaving the reversed range as the only
  // problem.
  EXPECT_THAT(content.Config("Reversed", 6, {3, 2}, 4).RunProblem(),
              HasSubstr("numberOfPreBossNodes (3, 2); y must not be below x"));
  EXPECT_THAT(content.Config("Narrow", 6, {1, 1}, 1).RunProblem(), HasSubstr("grid width of 1; at least 2"));

  MapConfig& missing = content.Config("Missing", 6, {1, 3}, 2);
  // Layers are counted from 0 in the message, matching the index used here.
  missing.layers[2].blueprintLayerObject = nullptr;
  EXPECT_EQ(missing.RunProblem(), "MapConfig Missing layer 2 has no blueprint table");
  MapConfig& empty = content.Config("Empty", 6, {1, 3}, 2);
  empty.layers[4].blueprintLayerObject = &content.Table("Nothing", {});
  EXPECT_EQ(empty.RunProblem(), "MapConfig Empty layer 4 has an empty blueprint table (Nothing)");
}

}  // namespace
}  // namespace yg
