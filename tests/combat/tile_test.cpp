/*
 * Checks that tiles learn their area when it is created and then find other tiles through it, by
 * grid offset or by tag.
 */
#include <gtest/gtest.h>

#include "combat/area.h"
#include "combat/tile.h"
#include "platform/engine.h"
#include "tests/combat/tile_grid.h"

namespace yg {
namespace {

using TileNeighbours = TileGrid;

TEST_F(TileNeighbours, AreaBecomesTheAreaOfItsTilesWhenCreated) {
  for (Tile* t : tiles) EXPECT_EQ(t->GetArea(), area);
}

TEST_F(TileNeighbours, FindsFreeTilesOfItsAreaByOffsetAndTagAndNothingWithoutArea) {
  Tile* found = nullptr;
  EXPECT_TRUE(tiles[0]->TryGetTile(Vector3Int(0, 0, 2), found));
  EXPECT_EQ(found, tiles[2]);
  // Offsets count from the tile's own grid position: (0, 0, 2) plus (0, 0, -1) is B.
  EXPECT_TRUE(tiles[2]->TryGetTile(Vector3Int(0, 0, -1), found));
  EXPECT_EQ(found, tiles[1]);
  EXPECT_TRUE(tiles[0]->TryGetTile(std::string("exit"), found));
  EXPECT_EQ(found, tiles[2]);
  tiles[1]->SetFree(false);
  EXPECT_FALSE(tiles[0]->TryGetTile(Vector3Int(0, 0, 1), found));
  EXPECT_EQ(found, nullptr);

  Tile& loose = engine.CreateObject("Loose").AddComponent<Tile>();
  loose.tag = "exit";
  // Filled beforehand so that the null afterwards proves a failed search clears the result.
  found = tiles[0];
  EXPECT_FALSE(loose.TryGetTile(Vector3Int::zero, found));
  EXPECT_EQ(found, nullptr);
  found = tiles[0];
  EXPECT_FALSE(loose.TryGetTile(std::string("exit"), found));
  EXPECT_EQ(found, nullptr);
  // The loose tile is tagged exit too but is not in the area's list, so the search returns C.
  loose.SetArea(area);
  EXPECT_TRUE(loose.TryGetTile(std::string("exit"), found));
  EXPECT_EQ(found, tiles[2]);
}

}  // namespace
}  // namespace yg
