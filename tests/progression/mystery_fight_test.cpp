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
// hero go on. Seed 17 takes the bridge and picks "Fight" (found by running `yggrun demo --seed N`
// for N = 1..60 and looking for `chose "Fight"`); pick another the same way if the run changes.
TEST(MysteryFight, TheTrollsBridgeFightIsFoughtAndWonBeforeTheWayOnwardOpens) {
  Engine engine;
  std::vector<std::string> lines;
  scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{17},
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
  // Each line is looked for after the one before.
  auto next = [&](std::vector<std::string>::const_iterator from, const std::string& prefix) {
    return std::find_if(from, lines.cend(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  const auto chose = next(lines.cbegin(), "mystery: A troll's bridge: chose \"Fight\"");
  ASSERT_NE(chose, lines.cend()) << "seed 17 no longer fights at the troll's bridge";
  const auto sent = next(chose, "enemy sent: Troll");
  const auto died = next(sent, "enemy died: Level/Room/Route/N2/Fight/Battle/");
  const auto won = next(died, "area completed: Level/Room/Route/N2/Fight/Battle");
  const auto hoard = next(won, "loot given: +40 gold");
  const auto onward = next(hoard, "node entered: Level/Room/Route/N3 in Mystery5");
  EXPECT_NE(onward, lines.cend()) << "fight, win and hoard come in that order, and only then the way onward";
  EXPECT_EQ(std::find_if(chose, won, [](const std::string& l) { return l.find("Route/N3 in Mystery5") != std::string::npos; }),
            won)
      << "the hero waits at the mystery node while the troll stands";
}

}  // namespace
}  // namespace yg
