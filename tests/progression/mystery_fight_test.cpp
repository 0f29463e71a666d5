#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "combat/battle_area.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "progression/context_choice_area.h"
#include "tests/progression/progression_fixture.h"

namespace yg {
namespace {

using progressiontest::ProgressionWorld;

// A mystery node held by its choice area, the hidden battle below it, the node onward and the
// character. The battle has no enemies: the test wins it by completing it.
constexpr const char* kChoiceRoom = R"({
  "assets": [{"kind": "SharedValue<float>", "id": "Speed", "initialValue": 20}],
  "scenes": [{"name": "Room", "objects": [
    {"name": "Mystery", "position": [0, 0, 0], "components": [
      {"kind": "PathNode", "autoComplete": false, "outgoingNodes": ["Onward"],
       "area": {"object": "Mystery/Fight", "component": "ContextChoiceArea"}}],
     "children": [{"name": "Fight", "components": [
       {"kind": "ContextChoiceArea", "battle": "Mystery/Fight/Battle"}],
       "children": [{"name": "Battle", "active": false, "components": [
         {"kind": "BattleArea", "OnInit": [{"object": "Mystery/Fight/Battle", "component": "BattleArea", "call": "Enter"}]}]}]}]},
    {"name": "Onward", "position": [0, 0, 4], "components": [{"kind": "PathNode", "autoComplete": false}]},
    {"name": "Hero", "components": [{"kind": "PathMovement", "speed": "Speed"}]}
  ]}],
  "build": ["Room"]
})";

struct ChoiceArea : ::testing::Test {
  ChoiceArea() {
    world.Load(kChoiceRoom, "Room");
    Hero().OnMovementStart.AddListener([this] { left = true; });
  }
  ContextChoiceArea& Area() { return *world.Object("Room", "Mystery/Fight").GetComponent<ContextChoiceArea>(); }
  SceneObject& Battle() { return world.Object("Room", "Mystery/Fight/Battle"); }
  PathMovement& Hero() { return *world.Object("Room", "Hero").GetComponent<PathMovement>(); }
  void Arrive() { Hero().SetCurrentNode(world.Object("Room", "Mystery").GetComponent<PathNode>()); }
  // Whether the character has set off from the mystery node within `frames` frames.
  bool LeavesWithin(int frames) {
    for (int i = 0; i < frames && !left; ++i) world.engine.Step(0.02f);
    return left;
  }
  bool left = false;
  ProgressionWorld world;
};

TEST_F(ChoiceArea, TheCharacterWaitsForTheChoiceAndGoesOnOnceItIsSettled) {
  Arrive();
  EXPECT_FALSE(LeavesWithin(10)) << "no choice yet";
  Area().Settle();
  EXPECT_TRUE(LeavesWithin(3));
  EXPECT_FALSE(Battle().ActiveSelf());
}

TEST_F(ChoiceArea, AChoiceMadeBeforeTheArrivalTakesEffectOnArrival) {
  Area().Settle();
  world.engine.Step(0.02f);
  Arrive();
  EXPECT_TRUE(LeavesWithin(3)) << "the settled choice lets the character on once it stands there";
}

TEST_F(ChoiceArea, AFightWakesTheBattleOnArrivalAndHoldsTheCharacterUntilItIsWon) {
  Area().Fight();
  world.engine.Step(0.02f);
  EXPECT_FALSE(Battle().ActiveSelf()) << "the battle waits for the character";
  Arrive();
  EXPECT_TRUE(Battle().ActiveSelf());
  Area().Settle();
  EXPECT_FALSE(LeavesWithin(10)) << "only the first choice counts: the fight must be won";
  Battle().GetComponent<BattleArea>()->SetComplete();
  EXPECT_TRUE(LeavesWithin(3));
  EXPECT_TRUE(Area().Settled());
}

TEST_F(ChoiceArea, AFightWithoutABattleWarnsAndOpensTheWay) {
  Area().battle = nullptr;
  Arrive();
  Area().Fight();
  EXPECT_TRUE(world.log.Contains(LogLevel::Warning, "ContextChoiceArea has no battle to wake; the way onward opens"));
  EXPECT_TRUE(LeavesWithin(3));
}

// The troll's bridge on the game's content: its "Fight" choice raises a troll that the autopilot
// fights like any battle's enemy; the hoard is paid once it is beaten, and only then does the
// hero go on. Seed 37 takes the bridge and picks "Fight" before it meets any other troll (found
// by running `yggrun demo --seed N` for N = 1..60 and looking for `chose "Fight"`: 17, 19, 29 and
// 37, of which only 37 sees no troll before); pick another the same way if the run changes.
TEST(MysteryFight, TheTrollsBridgeFightIsFoughtAndWonBeforeTheWayOnwardOpens) {
  Engine engine;
  std::vector<std::string> lines;
  scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{37},
                             [&](double, std::string_view l) { lines.emplace_back(l); });
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  // Up to the level after the bridge.
  bool bridge = false;
  size_t seen = 0;
  for (int i = 0; i < run.Options().maxFrames && !run.Ended() && !run.Died(); ++i) {
    run.Step();
    bool next = false;
    for (; seen < lines.size(); ++seen)
      if (lines[seen].rfind("level loaded: ", 0) == 0) {
        next = bridge;
        bridge = bridge || lines[seen].find("Mystery5") != std::string::npos;
      }
    if (next) break;
  }
  auto at = [&](const std::string& prefix) {
    return std::find_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  const auto chose = at("mystery: A troll's bridge: chose \"Fight\"");
  ASSERT_NE(chose, lines.end()) << "seed 37 no longer fights at the troll's bridge";
  const auto sent = at("enemy sent: Troll");
  const auto died = at("enemy died: Level/Room/Route/N2/Fight/Battle/");
  const auto won = at("area completed: Level/Room/Route/N2/Fight/Battle");
  const auto hoard = at("loot given: +40 gold");
  const auto onward = at("node entered: Level/Room/Route/N3 in Mystery5");
  EXPECT_LT(chose, sent);
  EXPECT_LT(sent, died);
  EXPECT_LT(died, won);
  EXPECT_LT(won, hoard) << "the hoard is paid for the win";
  EXPECT_LT(hoard, onward) << "the way onward opens once the troll is beaten";
  EXPECT_NE(onward, lines.end());
}

}  // namespace
}  // namespace yg
