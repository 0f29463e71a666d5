/*
 * Checks how an area lists its visitors, hands them tiles and finds tiles by grid position or tag.
 * Objects enter through the physics trigger during an engine step or through a direct Add, and
 * changes of the list are reported with the new count. With autoAssignTile an entering object is
 * also put on the nearest free tile, and its destruction undoes both the listing and the
 * placement. The last test builds a similar arrangement from JSON, to cover loading and event
 * wiring as well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/area.h"
#include "combat/areable.h"
#include "combat/combat_kinds.h"
#include "combat/tile.h"
#include "foundation/foundation_kinds.h"
#include "platform/content/content_loader.h"
#include "platform/content/template.h"
#include "platform/engine.h"
#include "platform/physics.h"
#include "runmap/runmap_kinds.h"
#include "tests/combat/tile_grid.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

using AreaMembership = TileGrid;

TEST_F(AreaMembership, ObjectsEnteringAreListedOnceInOrderAndCounted) {
  Areable& first = MakeAreable("First", {0, 0, 1});
  engine.Step(0.25f);
  Areable& second = MakeAreable("Second", {0, 0, 3});
  engine.Step(0.25f);
  // First is still listed, so its second entry neither moves it behind Second nor reports a count:
  // the reports stay 1, 2.
  Reenter(first, {0, 0, 1});
  ASSERT_EQ(area->Areables().size(), 2u);
  EXPECT_EQ(area->Areables()[0].Get(), &first);
  EXPECT_EQ(area->Areables()[1].Get(), &second);
  EXPECT_THAT(counts, ElementsAre(1, 2));
  // Without autoAssignTile nobody is placed; leaving the trigger does not unlist.
  EXPECT_EQ(first.GetTile(), nullptr);
  first.GetTransform().SetPosition({50, 0, 0});
  engine.Step(0.25f);
  EXPECT_EQ(area->Areables().size(), 2u);
}

// No step runs here, so the direct calls alone can change the list. Of the seven, just two do: the
// first Add(&a) reports 1 and the first Remove(&a) after it reports 0.
TEST_F(AreaMembership, AddAndRemoveIgnoreNoneAndRepeats) {
  Areable& a = MakeAreable("A", {50, 0, 0});
  area->Add(nullptr);
  area->Remove(&a);
  area->Add(&a);
  area->Add(&a);
  area->Remove(nullptr);
  area->Remove(&a);
  area->Remove(&a);
  EXPECT_THAT(counts, ElementsAre(1, 0));
  // Removed objects are not called back for: destroying it changes no count.
  engine.DestroyImmediate(a.Owner());
  EXPECT_THAT(counts, ElementsAre(1, 0));
}

TEST_F(AreaMembership, DestroyedObjectFreesItsTileAndLeavesEveryAreaItIsIn) {
  Area& other = engine.CreateObject("Other").AddComponent<Area>();
  std::vector<int> otherCounts;
  other.onAreablesCountChanged.AddListener([&](int n) { otherCounts.push_back(n); });
  Areable& a = MakeAreable("A", {0, 0, 0});
  area->autoAssignTile = true;
  engine.Step(0.25f);
  // The other area is given no collider, so the object is listed there by hand. It now belongs to
  // two areas but stands on a tile of one, and its destruction has to reach both lists.
  other.Add(&a);
  ASSERT_EQ(a.GetTile(), tiles[0]);
  engine.DestroyImmediate(a.Owner());
  EXPECT_TRUE(tiles[0]->Free());
  EXPECT_TRUE(area->Areables().empty());
  EXPECT_TRUE(other.Areables().empty());
  EXPECT_THAT(counts, ElementsAre(1, 0));
  EXPECT_THAT(otherCounts, ElementsAre(1, 0));
}

TEST_F(AreaMembership, ObjectOutlivingItsAreaIsDestroyedSafely) {
  Areable& a = MakeAreable("A", {0, 0, 0});
  engine.Step(0.25f);
  ASSERT_EQ(area->Areables().size(), 1u);
  // The area goes first this time. It has to take its listener off the object's destroyCallback,
  // or destroying the object afterwards would call into an area that no longer exists.
  engine.DestroyImmediate(root);
  EXPECT_EQ(a.destroyCallback.ListenerCount(), 0u);
  engine.DestroyImmediate(a.Owner());
}

TEST_F(AreaMembership, CopyKeepsItsTilesButListsNoneOfTheOriginalsObjects) {
  Areable& a = MakeAreable("A", {0, 0, 0});
  area->autoAssignTile = true;
  engine.Step(0.25f);
  ASSERT_EQ(area->Areables().size(), 1u);
  // Settings and tiles are copied, membership is not. A copied list would name an object whose
  // destruction the copy does not listen for, and the entry would stay behind after the object is
  // gone.
  SceneObject& copyRoot = engine.Instantiate(root);
  Area& copy = *copyRoot.GetComponent<Area>();
  EXPECT_TRUE(copy.autoAssignTile);
  EXPECT_EQ(copy.tiles.size(), 3u);
  EXPECT_TRUE(copy.Areables().empty());
  // Only the original listens for the object's destruction.
  EXPECT_EQ(a.destroyCallback.ListenerCount(), 1u);
  engine.DestroyImmediate(a.Owner());
  EXPECT_TRUE(area->Areables().empty());
  EXPECT_THAT(counts, ElementsAre(1, 0));
}

using AreaAutoAssign = TileGrid;

TEST_F(AreaAutoAssign, EnteringObjectStandsOnTheNearestFreeTileEarlierOnTies) {
  area->autoAssignTile = true;
  // The second and fourth cases are the ties: z 1 goes to tile 0 rather than 1, and z 3 to tile 1
  // rather than 2.
  struct Case {
    Vector3 position;
    size_t tile;
  } cases[] = {{{0, 0, 1.5f}, 1}, {{0, 0, 1}, 0}, {{0, 0, 5}, 2}, {{1, 0, 3}, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "z " << c.position.z);
    Areable& a = MakeAreable("A", c.position);
    engine.Step(0.25f);
    EXPECT_EQ(a.GetTile(), tiles[c.tile]);
    EXPECT_FALSE(tiles[c.tile]->Free());
    EXPECT_EQ(a.Target(), &tiles[c.tile]->GetTransform());
    // Frees the tile for the next case; the first and the last both expect tile 1.
    engine.DestroyImmediate(a.Owner());
  }
}

TEST_F(AreaAutoAssign, ReenteringMovesToAnotherFreeTileAndLosesItsTileWhenNoneIsFree) {
  area->autoAssignTile = true;
  Areable& a = MakeAreable("A", {0, 0, 1.5f});
  engine.Step(0.25f);
  ASSERT_EQ(a.GetTile(), tiles[1]);
  // Its own tile is taken, so the nearest free one is A.
  Reenter(a, {0, 0, 1.5f});
  EXPECT_EQ(a.GetTile(), tiles[0]);
  EXPECT_EQ(a.PreviousTile(), tiles[1]);
  EXPECT_TRUE(tiles[1]->Free());
  EXPECT_EQ(area->Areables().size(), 1u);

  // B and C are now marked taken and A is held by the object itself, so the search finds nothing.
  // The object still gives up A: it ends with no tile, A as its previous one, and A free again.
  tiles[1]->SetFree(false);
  tiles[2]->SetFree(false);
  Reenter(a, {0, 0, 1.5f});
  EXPECT_EQ(a.GetTile(), nullptr);
  EXPECT_EQ(a.PreviousTile(), tiles[0]);
  EXPECT_TRUE(tiles[0]->Free());
  // The facing of the last tile stays.
  EXPECT_EQ(a.Target(), &tiles[0]->GetTransform());
}

// Two tiles share a grid cell and a tag: lookups take the first free one in array order.
struct AreaLookup : TileGrid {
  // C's tag differs from the others only in its capital, so a lookup that ignored case would
  // return A for "Door".
  AreaLookup() : TileGrid({{"A", {1, 0, 0}, "door"}, {"B", {1, 0, 0}, "door"}, {"C", {2, 0, 0}, "Door"}}) {}
};

TEST_F(AreaLookup, FindsTheFirstFreeTileByGridPositionOrExactTag) {
  struct Case {
    const char* what;
    Vector3Int grid;
    std::string tag;
    bool takeFirst;
    Tile* expected;
  } cases[] = {
      {"first of a shared cell", {1, 0, 0}, "door", false, tiles[0]},
      {"second when the first is taken", {1, 0, 0}, "door", true, tiles[1]},
      {"tags match with their case", {2, 0, 0}, "Door", false, tiles[2]},
      {"missing", {9, 0, 0}, "gate", false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    tiles[0]->SetFree(!c.takeFirst);
    // Both results start at a real tile, so the null expected for the missing case proves that a
    // failed lookup overwrites its output.
    Tile* byGrid = tiles[2];
    Tile* byTag = tiles[2];
    EXPECT_EQ(area->TryGetTile(c.grid, byGrid), c.expected != nullptr);
    EXPECT_EQ(byGrid, c.expected);
    EXPECT_EQ(area->TryGetTile(c.tag, byTag), c.expected != nullptr);
    EXPECT_EQ(byTag, c.expected);
  }
  // The cell still has two tiles, but neither is free, and that counts as not found.
  tiles[1]->SetFree(false);
  tiles[0]->SetFree(false);
  Tile* none = tiles[2];
  EXPECT_FALSE(area->TryGetTile(Vector3Int(1, 0, 0), none));
  EXPECT_EQ(none, nullptr);
}

// Tiles and call targets are written as paths from the template's root. Hero starts at x 20, well
// outside the floor trigger that reaches 3 to each side, so it is placed only once the test moves
// it. Its unavailable event calls MoveToTileTag with "back", the tag of Far.
constexpr const char* kRoom = R"({
  "templates": [{"id": "Room", "root": {"name": "Room", "children": [
    {"name": "Floor", "components": [
      {"kind": "BoxCollider", "isTrigger": true, "size": [6, 2, 6]},
      {"kind": "Area", "autoAssignTile": true, "tiles": ["Room/Floor/Near", "Room/Floor/Far"]}],
     "children": [
      {"name": "Near", "position": [1, 0, 0], "components": [{"kind": "Tile", "gridPosition": [0, 0, 0]}]},
      {"name": "Far", "position": [2, 0, 0],
       "components": [{"kind": "Tile", "gridPosition": [0, 0, 1], "tag": "back"}]}]},
    {"name": "Hero", "position": [20, 0, 0], "components": [
      {"kind": "SphereCollider", "radius": 0.25},
      {"kind": "Areable", "onTileUnavailable": [{"object": "Room/Hero", "component": "Areable",
                                                "call": "MoveToTileTag", "arg": "back"}]}]}]}}]
})";

TEST(AreaContent, AuthoredAreaPlacesItsVisitorAndWiresItsMoves) {
  Engine engine;
  // The JSON names its components by kind, so the kinds have to be registered before the loader
  // reads it.
  RegisterFoundationKinds(engine.Types());
  RegisterRunmapKinds(engine.Types());
  RegisterCombatKinds(engine.Types());
  ContentLoader loader(engine);
  ASSERT_TRUE(loader.LoadTexts({{"room.json", kRoom}}).empty());
  SceneObject& room = engine.Instantiate(*engine.Assets().Find<Template>("Room")->Root());
  Areable& hero = *room.Find("Hero")->GetComponent<Areable>();
  Tile& near = *room.Find("Floor/Near")->GetComponent<Tile>();
  Tile& far = *room.Find("Floor/Far")->GetComponent<Tile>();
  EXPECT_EQ(far.GetArea(), room.Find("Floor")->GetComponent<Area>());
  // From the origin Near is 1 unit away and Far 2, so the step places the hero on Near.
  hero.GetTransform().SetPosition({0, 0, 0});
  engine.Step(0.25f);
  ASSERT_EQ(hero.GetTile(), &near);
  // Far is not ahead of Near on z by two: the unavailable move falls back to the tagged tile.
  hero.MoveForward(2);
  EXPECT_EQ(hero.GetTile(), &far);
}

}  // namespace
}  // namespace yg
