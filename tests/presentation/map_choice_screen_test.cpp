// The map screen opened by the game at a node that waits for the player's choice: a small scene
// of path nodes (N1 leads on by itself to N2, which waits with two ways onward), a character,
// the screen's driver and two way buttons, played with pointer taps.

#include "presentation/map_choice_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "levels/path_movement.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "levels/path_node.h"
#include "presentation/map_screen_hold.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

using test::WidgetScreen;

// Builds the JSON of the test scene around two splice points. `extraAssets` goes in at the head of
// the assets array, so a non-empty value must end with its own comma; `extraObjects` follows the
// last object, so it must begin with one. Way2 starts true and Name1 starts as "stale" so that a
// test can tell a value the screen wrote from one it left alone. The `ways` list is longer than
// N2's two outgoing nodes for the same purpose.
std::string ChoiceScene(const std::string& extraObjects, const std::string& extraAssets = "") {
  return R"({"assets": [)" + extraAssets + R"(
    {"kind": "SharedValue<float>", "id": "Speed", "initialValue": 40},
    {"kind": "SharedValue<bool>", "id": "Shown"},
    {"kind": "SharedValue<bool>", "id": "Way0"},
    {"kind": "SharedValue<bool>", "id": "Way1"},
    {"kind": "SharedValue<bool>", "id": "Way2", "initialValue": true},
    {"kind": "SharedValue<string>", "id": "Name0"},
    {"kind": "SharedValue<string>", "id": "Name1", "initialValue": "stale"},
    {"kind": "SharedEvent<int>", "id": "Choice", "replayBufferSize": 0},
    {"kind": "SharedEvent<int>", "id": "Answered", "replayBufferSize": 0}],
  "scenes": [{"name": "Screen", "objects": [
    {"name": "EventSystem", "components": [{"kind": "EventSystem"}]},
    {"name": "N1", "components": [{"kind": "PathNode", "outgoingNodes": ["N2"]}]},
    {"name": "N2", "position": [0, 0, 4], "components": [{"kind": "PathNode", "autoComplete": false, "outgoingNodes": ["D0", "D1"]}]},
    {"name": "D0", "position": [-2, 0, 8], "components": [{"kind": "PathNode", "autoComplete": false}]},
    {"name": "D1", "position": [2, 0, 8], "components": [{"kind": "PathNode", "autoComplete": false}]},
    {"name": "Hero", "components": [{"kind": "PathMovement", "speed": "Speed", "currentNode": "N1", "assignNodeInAwake": true}]},
    {"name": "Flow", "components": [{"kind": "MapChoiceScreen", "movement": "Hero", "mapShown": "Shown",
      "ways": ["Way0", "Way1", "Way2"], "wayNames": ["Name0", "Name1"], "choice": "Choice"}]},
    {"name": "Canvas", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": [
      {"name": "Way0", "components": [{"kind": "RectTransform", "anchoredPosition": [-300, 0], "sizeDelta": [200, 100]},
        {"kind": "Image"}, {"kind": "Button", "onClick": [{"asset": "Choice", "call": "Raise", "arg": 0}]}]},
      {"name": "Way1", "components": [{"kind": "RectTransform", "anchoredPosition": [300, 0], "sizeDelta": [200, 100]},
        {"kind": "Image"}, {"kind": "Button", "onClick": [{"asset": "Choice", "call": "Raise", "arg": 1}]}]}]})" +
         extraObjects + R"(]}],
  "build": ["Screen"]})";
}

// Loads the scene above and reads back the two things the tests judge by: whether the map screen
// is flagged as shown, and which path node the hero is on.
struct ChoiceScreen : WidgetScreen {
  explicit ChoiceScreen(const std::string& extraObjects = "", const std::string& extraAssets = "")
      : WidgetScreen(ChoiceScene(extraObjects, extraAssets)) {}
  bool Shown() { return Asset<SharedValue<bool>>("Shown").Value(); }
  // Gives "none" for a null current node, so that a comparison with a node's name fails with
  // readable text instead of crashing.
  std::string StandingOn() {
    PathNode* node = Get<PathMovement>("Hero").currentNode.Get();
    return node ? node->Owner().Name() : "none";
  }
};

TEST(MapChoiceScreenTest, OpensWhenTheHeroStandsOnTheChoiceNodeAndATapTakesThatWay) {
  ChoiceScreen s;
  s.Seconds(0.2f);
  EXPECT_FALSE(s.Shown()) << "N1 leads on by itself: no choice there, nor during the dash";
  s.Seconds(1.5f);
  ASSERT_EQ(s.StandingOn(), "N2");
  ASSERT_TRUE(s.Shown());
  EXPECT_TRUE(s.Asset<SharedValue<bool>>("Way0").Value());
  EXPECT_TRUE(s.Asset<SharedValue<bool>>("Way1").Value());
  EXPECT_FALSE(s.Asset<SharedValue<bool>>("Way2").Value()) << "a button beyond the node's ways is hidden";
  // Without a map to say where the ways lead, they are numbered.
  EXPECT_EQ(s.Asset<SharedValue<std::string>>("Name0").Value(), "Way 1");
  EXPECT_EQ(s.Asset<SharedValue<std::string>>("Name1").Value(), "Way 2");

  // The button raises Choice with 1, which picks the second entry of N2's outgoingNodes, D1.
  s.Tap("Canvas/Way1");
  EXPECT_FALSE(s.Shown());
  s.Seconds(1.5f);
  EXPECT_EQ(s.StandingOn(), "D1");
  EXPECT_FALSE(s.Shown()) << "D1 leads nowhere";
  EXPECT_EQ(s.log.entries.size(), 0u);
}

TEST(MapChoiceScreenTest, IgnoresAChoiceWhileClosedOrForAWayTheNodeLacks) {
  ChoiceScreen s;
  // Raised while the hero has not yet come to N2. Had the screen queued this choice, it would have
  // sent the hero on to D0 and the check for N2 below would fail.
  s.Asset<SharedEvent<int>>("Choice").Raise(0);
  s.Seconds(1.5f);
  ASSERT_EQ(s.StandingOn(), "N2");
  ASSERT_TRUE(s.Shown()) << "the early choice was not kept for later";
  // N2 has ways 0 and 1, so 2 is just past the end and -1 just before the start. The second of
  // play afterwards gives a wrongly accepted choice time to move the hero.
  s.Asset<SharedEvent<int>>("Choice").Raise(2);
  s.Asset<SharedEvent<int>>("Choice").Raise(-1);
  s.Seconds(1.0f);
  EXPECT_TRUE(s.Shown());
  EXPECT_EQ(s.StandingOn(), "N2");
  // No frame runs between these two raises, so the first must close the screen during its own
  // call; otherwise the second could turn the hero to D1.
  s.Asset<SharedEvent<int>>("Choice").Raise(0);
  s.Asset<SharedEvent<int>>("Choice").Raise(1);  // the screen is closed by the first
  s.Seconds(1.5f);
  EXPECT_EQ(s.StandingOn(), "D0");
}

// The ways' names come from the run's map in the current language, two ways of one kind told
// apart by where their nodes lie.
TEST(MapChoiceScreenTest, NamesEachWayByWhereItLeadsAndTellsTwoOfAKindApartByPlace) {
  struct Case {
    const char* what;
    std::vector<std::pair<int, const char*>> ways;  // the next node's column and kind
    const char* table;                               // texts of the current language
    std::vector<std::string> names;
  };
  // Place words appear only when both ways are of one kind, and they compare the two ways with
  // each other, not with the hero's column. In the last case the hero stands in column 1 and the
  // ways lead to columns 0 and 1: the one straight ahead is still named right. Kinds are looked up
  // as "map.kind." plus the type name, and without a table the type name itself is shown.
  const std::vector<Case> cases = {
      {"two kinds", {{0, "Mystery"}, {2, "Battle"}}, "", {"Mystery", "Battle"}},
      {"one kind twice, right then left", {{2, "Battle"}, {0, "Battle"}}, "", {"Battle, right", "Battle, left"}},
      {"names and places in the language's words", {{0, "Battle"}, {1, "Battle"}},
       R"({"kind": "LocalizationTable", "id": "Texts", "language": "English", "texts":
          {"map.kind.Battle": "Kamp", "map.place.left": "venstre", "map.place.right": "høyre"}},)",
       {"Kamp, venstre", "Kamp, høyre"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ChoiceScreen s("", c.table);
    NodeBlueprint battle, mystery;
    battle.typeName = "Battle";
    mystery.typeName = "Mystery";
    MapConfig config;
    // The hero's place on the map is column 1 of row 0; the ways lead to row 1.
    auto standing = std::make_shared<Node>(Point{1, 0}, &battle);
    std::vector<std::shared_ptr<Node>> nodes{standing};
    for (const auto& [column, kind] : c.ways) {
      // The order of these calls numbers the ways: the first outgoing point belongs to way 0 and
      // so to Name0, matching the order of N2's outgoing path nodes.
      standing->AddOutgoing({column, 1});
      nodes.push_back(std::make_shared<Node>(Point{column, 1}, std::string(kind) == "Battle" ? &battle : &mystery));
    }
    MapObject holder;
    holder.SetMap(std::make_shared<Map>(nodes, &config));
    NodeObject player;
    player.node = standing;
    auto& screen = s.Get<MapChoiceScreen>("Flow");
    // Both references are set before time is played, so they are in place when the hero reaches N2
    // and the screen writes the names.
    screen.playerNode = &player;
    screen.runMap = &holder;
    s.Seconds(1.7f);
    ASSERT_TRUE(s.Shown());
    EXPECT_EQ(s.Asset<SharedValue<std::string>>("Name0").Value(), c.names[0]);
    EXPECT_EQ(s.Asset<SharedValue<std::string>>("Name1").Value(), c.names[1]);
  }
}

// Shop's hold is released by the Answered event. Spent's hold names no releasing event, so if an
// inactive hold counted, the screen would stay closed to the end of the test.
TEST(MapChoiceScreenTest, WaitsForTheRoomsHoldToBeReleased) {
  ChoiceScreen s(R"(, {"name": "Shop", "components": [{"kind": "MapScreenHold", "releaseOn": "Answered"}]},
    {"name": "Spent", "active": false, "components": [{"kind": "MapScreenHold"}]})");
  // Longer than the 1.5 seconds after which the screen is open in the tests without a hold, so a
  // closed screen here is the hold's doing.
  s.Seconds(2.0f);
  ASSERT_EQ(s.StandingOn(), "N2");
  EXPECT_FALSE(s.Shown()) << "the room's interface is in use";
  s.Asset<SharedEvent<int>>("Answered").Raise(3);
  // The screen opens within one frame of the release, without the hero having to arrive at the
  // node again.
  s.Frame();
  EXPECT_TRUE(s.Shown()) << "the inactive hold holds nothing";
  EXPECT_FALSE(s.Get<MapScreenHold>("Shop").Holding());
}

}  // namespace
}  // namespace yg
