// A whole run on authored test content: map generated from a seed, the character
// dashing through each level's route, doors matching the map node's ways onward,
// the level scenes swapped, up to the boss level whose exit ends the run.

#include "app/scenarios/run_scenario.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/engine.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {
namespace {

using scenarios::RunOptions;
using scenarios::RunScenario;
using ::testing::HasSubstr;

const char* const kRunContent = YG_SOURCE_DIR "/tests/content/run";

std::string PlayToText(int seed) {
  Engine engine;
  std::string out;
  RunScenario run(engine, kRunContent, RunOptions{seed}, [&](double t, std::string_view line) {
    out += scenarios::FormatRunLine(t, line) + "\n";
  });
  EXPECT_TRUE(run.Errors().empty());
  run.Play();
  return out;
}

TEST(Run, CrossesEveryLevelThroughTheChosenDoorsUpToTheBoss) {
  Engine engine;
  std::vector<std::string> lines;
  RunScenario run(engine, kRunContent, RunOptions{7},
                  [&](double, std::string_view line) { lines.emplace_back(line); });
  ASSERT_TRUE(run.Errors().empty());

  // Check each choice against the map: the doors opened match the node's ways onward, and taking
  // door i moves the player node to the map's outgoing node i.
  struct Choice {
    std::shared_ptr<Node> from;
    std::shared_ptr<Node> expected;
  };
  std::vector<Choice> choices;
  int choiceCount = 0;
  run.chooseExit = [&](PathNode& at, int ways) {
    const auto& map = engine.Assets().Find<MapObject>("RunMap")->Map();
    const auto node = run.PlayerNode()->node;
    const auto onward = map->GetOutgoingNodes(node->point);
    EXPECT_EQ(ways, static_cast<int>(onward.size())) << "doors opened at " << at.Owner().Name();
    const int choice = choiceCount++ % ways;  // walk the doors in turn so that doors above 0 are taken
    choices.push_back({node, onward[static_cast<size_t>(choice)]});
    return choice;
  };
  run.Start();
  std::vector<std::shared_ptr<Node>> visited;
  int maxScenes = 0;
  while (!run.Ended() && run.Summary().frames < 30 * 300) {
    run.Step();
    maxScenes = std::max(maxScenes, engine.Scenes().SceneCount());
    const auto node = run.PlayerNode()->node;
    if (node && (visited.empty() || visited.back() != node)) visited.push_back(node);
  }
  ASSERT_TRUE(run.Ended()) << "the boss level's exit ends the run";
  EXPECT_EQ(run.Summary().levels, 5) << "one level per layer";
  EXPECT_EQ(run.Summary().lastLevel, "Lair");
  EXPECT_LE(maxScenes, 3) << "the old level is unloaded as the new one loads";
  ASSERT_EQ(visited.size(), 5u);
  ASSERT_EQ(choices.size(), 4u);
  for (size_t i = 0; i < choices.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(choices[i].from, visited[i]);
    EXPECT_EQ(visited[i + 1], choices[i].expected);
  }
  EXPECT_EQ(visited.back()->outgoingPoints.size(), 0u);

  // The character dashed along each route and stood on every level's nodes.
  const auto count = [&](std::string_view prefix) {
    return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.starts_with(prefix); });
  };
  EXPECT_EQ(count("level loaded: "), 5);
  EXPECT_EQ(count("door taken: "), 5) << "four doors and the boss level's exit";
  EXPECT_GE(count("dash started"), 4 * 3 + 1);
  EXPECT_GE(count("node entered: Level/Room/Route/N1"), 5);
  EXPECT_THAT(lines.back(), HasSubstr("run ended: Map has no more OutgoingNodes !"));
  for (const auto& l : lines) EXPECT_THAT(l, ::testing::Not(HasSubstr("error"))) << l;
}

TEST(Run, TheSameSeedGivesTheSameMapAndRoute) {
  const std::string first = PlayToText(3);
  EXPECT_EQ(first, PlayToText(3));
  EXPECT_NE(first, PlayToText(4));
  EXPECT_THAT(first, HasSubstr("summary: seed 3, won, layer 4, 0 gold, 0 enemies killed, 5 levels visited, 5 doors taken"));
}

}  // namespace
}  // namespace yg
