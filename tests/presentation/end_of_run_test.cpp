/*
 * Checks when a run ends and with what outcome. Each case gets a fresh screen, replays its steps
 * on the EndOfRun component and then reads the shared Outcome and Ended values, which must agree
 * with IsOver.
 */
#include "presentation/end_of_run.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "runmap/node_object.h"
#include "tests/presentation/widget_fixture.h"

namespace yg {
namespace {

using test::WidgetScreen;

constexpr const char* kEndScene = R"({"assets": [
    {"kind": "NodeObject", "id": "Player"},
    {"kind": "SharedValue<string>", "id": "Outcome"},
    {"kind": "SharedValue<bool>", "id": "Ended"}],
  "scenes": [{"name": "Screen", "objects": [
    {"name": "Flow", "components": [{"kind": "EndOfRun", "playerNode": "Player", "outcome": "Outcome", "ended": "Ended"}]}]}],
  "build": ["Screen"]})";

TEST(EndOfRunTest, TheFirstEndCountsAndAWinIsADoorTakenWhereTheMapLeadsNowhere) {
  struct Step {
    const char* what;  // "fall", "door" or "win"
    int waysOnward;    // of the player's node, for a door
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
    std::string outcome;  // empty: the run goes on
  };
  const Case cases[] = {
      {"a door with ways onward", {{"door", 2}}, ""},
      {"the boss level's exit", {{"door", 2}, {"door", 0}}, "Victory"},
      {"a death", {{"fall", 1}}, "Fallen"},
      {"a death, then the exit", {{"fall", 0}, {"door", 0}}, "Fallen"},
      {"a win, then a death", {{"win", 0}, {"fall", 0}}, "Victory"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    WidgetScreen s(kEndScene);
    auto& player = s.Asset<NodeObject>("Player");
    auto& end = s.Get<EndOfRun>("Flow");
    int raised = 0;
    // Counts changes of Ended from here on; subscribing must not add one itself, as a run that
    // goes on expects 0.
    s.Asset<SharedValue<bool>>("Ended").OnChanged().Subscribe([&](const bool&) { ++raised; }, false);
    for (const Step& step : c.steps) {
      // A new node for each step keeps the ways onward from piling up: after a door with 2, the
      // next step can have none. It is set before the call because a door's meaning depends on it.
      player.node = std::make_shared<Node>();
      for (int i = 0; i < step.waysOnward; ++i) player.node->outgoingPoints.push_back(Point{i, 1});
      if (std::string(step.what) == "door") end.DoorTaken(0);
      else if (std::string(step.what) == "fall") end.Fall();
      else end.Win();
    }
    EXPECT_EQ(s.Asset<SharedValue<std::string>>("Outcome").Value(), c.outcome);
    EXPECT_EQ(s.Asset<SharedValue<bool>>("Ended").Value(), !c.outcome.empty());
    // A second end changes neither the outcome nor Ended, so listeners hear of the end once.
    EXPECT_EQ(raised, c.outcome.empty() ? 0 : 1);
    EXPECT_EQ(end.IsOver(), !c.outcome.empty());
  }
}

}  // namespace
}  // namespace yg
