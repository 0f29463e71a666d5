/*
 * Checks the moves an object makes between tiles: onto a given tile, forward by grid steps, to a
 * tag, back to the previous tile, or off the grid. They share the current tile, the previous tile
 * and the target that is faced. Moves by step or tag need a current tile and a free destination,
 * and a failed search raises onTileUnavailable and leaves the object in place. Going back needs
 * only a previous tile.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/areable.h"
#include "combat/tile.h"
#include "platform/engine.h"
#include "tests/combat/tile_grid.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// An object standing on tile A of the grid, recording what it raises.
struct AreableMoves : TileGrid {
  // The listeners are attached before the first SetTile, so targets already holds the transform of
  // tile A when a test begins.
  AreableMoves() : a(MakeAreable("Hero", {0, 0, -1})) {
    a.onTileUnavailable.AddListener([this] { ++unavailable; });
    a.onTargetChanged.AddListener([this](Transform* t) { targets.push_back(t); });
    a.SetTile(tiles[0]);
  }
  Areable& a;
  int unavailable = 0;
  std::vector<Transform*> targets;
};

TEST_F(AreableMoves, StandingOnATileTakesItAndFacesOutOfItsFront) {
  // B is turned to face +x, so the object looks along -x.
  tiles[1]->GetTransform().SetEulerAngles({0, 90, 0});
  a.SetTile(tiles[1]);
  EXPECT_TRUE(tiles[0]->Free());
  EXPECT_FALSE(tiles[1]->Free());
  EXPECT_EQ(a.PreviousTile(), tiles[0]);
  EXPECT_TRUE(Vector3::Approximately(a.GetTransform().Forward(), Vector3::left));
  EXPECT_THAT(targets, ElementsAre(&tiles[0]->GetTransform(), &tiles[1]->GetTransform()));

  // Stepping off frees the tile but keeps target and facing, and raises no target change: the list
  // stays at two.
  a.SetTile(nullptr);
  EXPECT_TRUE(tiles[1]->Free());
  EXPECT_EQ(a.GetTile(), nullptr);
  EXPECT_EQ(a.Target(), &tiles[1]->GetTransform());
  EXPECT_TRUE(Vector3::Approximately(a.GetTransform().Forward(), Vector3::left));
  EXPECT_EQ(targets.size(), 2u);
}

TEST_F(AreableMoves, MoveForwardStepsToTheFreeTileAheadOrReportsItUnavailable) {
  Areable& blocker = MakeAreable("Blocker", {0, 0, 9});
  blocker.SetTile(tiles[2]);
  // The cases build on each other. One step leads from A to B, the next finds C taken by the
  // blocker, five steps point past the grid, and minus one returns to A, which was freed by the
  // first move.
  struct Case {
    int steps;
    Tile* expected;
    int unavailable;
  } cases[] = {{1, tiles[1], 0}, {1, tiles[1], 1}, {5, tiles[1], 2}, {-1, tiles[0], 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "steps " << c.steps);
    a.MoveForward(c.steps);
    EXPECT_EQ(a.GetTile(), c.expected);
    EXPECT_EQ(unavailable, c.unavailable);
  }
  EXPECT_EQ(blocker.GetTile(), tiles[2]);
  EXPECT_FALSE(tiles[2]->Free());
}

TEST_F(AreableMoves, MoveToTileTagReportsWhetherATaggedFreeTileWasFound) {
  bool available = false;
  a.MoveToTileTag("exit", available);
  EXPECT_TRUE(available);
  EXPECT_EQ(a.GetTile(), tiles[2]);
  // Its own tile is taken, so there is no free tile with that tag any more.
  a.MoveToTileTag("exit", available);
  EXPECT_FALSE(available);
  // This overload has no result to fill, so the event is its only report. Each of the two failed
  // calls raised it once.
  a.MoveToTileTag("Exit");
  EXPECT_EQ(a.GetTile(), tiles[2]);
  EXPECT_EQ(unavailable, 2);
}

TEST_F(AreableMoves, MovePreviousTargetSwapsBetweenTheLastTwoTiles) {
  // Two steps lead straight from A to C, which makes A the previous tile; each call below then
  // exchanges current and previous.
  a.MoveForward(2);
  a.MovePreviousTarget();
  EXPECT_EQ(a.GetTile(), tiles[0]);
  a.MovePreviousTarget();
  EXPECT_EQ(a.GetTile(), tiles[2]);
  EXPECT_TRUE(tiles[0]->Free());
  EXPECT_FALSE(tiles[2]->Free());
}

TEST_F(AreableMoves, WithoutATileOnlyMovePreviousTargetActs) {
  a.SetTile(nullptr);
  bool available = true;
  // Having no tile is not reported as an unavailable one: neither call raises the event, though
  // the second still overwrites available with false.
  a.MoveForward(1);
  a.MoveToTileTag("exit", available);
  EXPECT_FALSE(available);
  EXPECT_EQ(a.GetTile(), nullptr);
  EXPECT_EQ(unavailable, 0);
  // The previous tile is taken back even when someone else stands on it.
  MakeAreable("Other", {0, 0, 9}).SetTile(tiles[0]);
  a.MovePreviousTarget();
  EXPECT_EQ(a.GetTile(), tiles[0]);

  Areable& fresh = MakeAreable("Fresh", {0, 0, 9});
  fresh.MovePreviousTarget();
  EXPECT_EQ(fresh.GetTile(), nullptr);
}

TEST_F(AreableMoves, CopyStandsOnNoTileAndLeavesTheOriginalsTileTaken) {
  a.SetTile(tiles[1]);
  SceneObject& copyObject = engine.Instantiate(a.Owner());
  Areable& copy = *copyObject.GetComponent<Areable>();
  EXPECT_EQ(copy.GetTile(), nullptr);
  EXPECT_EQ(copy.PreviousTile(), nullptr);
  EXPECT_EQ(copy.Target(), nullptr);
  copy.MovePreviousTarget();
  EXPECT_EQ(copy.GetTile(), nullptr);
  // Destroying the copy frees nothing: the tile is still the original's.
  engine.DestroyImmediate(copyObject);
  EXPECT_FALSE(tiles[1]->Free());
  EXPECT_EQ(a.GetTile(), tiles[1]);
}

}  // namespace
}  // namespace yg
