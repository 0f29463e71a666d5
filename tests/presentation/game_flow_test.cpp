// The game's flow on the game's own content, played the way a person plays it: the run's
// autopilot fights (or not), but the choices on screen are taps this test makes.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reactive.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"

namespace yg {
namespace {

using scenarios::FindScreenPoint;
using scenarios::RunOptions;
using scenarios::RunScenario;

// A run of the game's content whose ways onward are chosen by the test, not the autopilot.
struct PersonRun {
  explicit PersonRun(RunOptions options) : run(engine, DefaultContentFolder(), Tuned(options), Sink()) {
    EXPECT_TRUE(run.Errors().empty());
  }
  static RunOptions Tuned(RunOptions o) {
    o.chooseDoors = false;
    return o;
  }
  scenarios::RunSink Sink() {
    return [this](double, std::string_view line) { lines.emplace_back(line); };
  }
  // Steps until `done` holds; false after `seconds` of frames without it.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      run.Step();
    }
    return done();
  }
  bool Shows(const std::string& path) {
    Vector2 at;
    return FindScreenPoint(engine, path, at);
  }
  // A person's tap on the element `path`, played in the next frame.
  bool Tap(const std::string& path) {
    Vector2 at;
    if (!FindScreenPoint(engine, path, at)) return false;
    engine.GetInput().PointerDown(0, at);
    engine.GetInput().PointerUp(0, at);
    run.Step();
    return true;
  }
  bool Value(const char* id) { return engine.Assets().Find<SharedValue<bool>>(id)->Value(); }
  bool Logged(std::string_view prefix) {
    for (const auto& l : lines)
      if (l.starts_with(prefix)) return true;
    return false;
  }

  Engine engine;
  std::vector<std::string> lines;
  RunScenario run;
};

TEST(GameFlowTest, APersonOnAChoiceNodeSeesTheMapScreenAndATapTakesThatWay) {
  PersonRun p(RunOptions{1});
  p.run.Start();
  // Seed 1's first level ends on a node with two ways onward (found by running it).
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("MapCanvas/MapScreen/Choices/Way1"); }, 30)) << "no map screen";
  PathMovement* hero = p.run.Hero();
  ASSERT_NE(hero, nullptr);
  PathNode* node = hero->currentNode.Get();
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(hero->IsMoving());
  EXPECT_EQ(node->outgoingNodes.size(), 2u);
  EXPECT_TRUE(p.Value("MapShown"));
  EXPECT_TRUE(p.Value("MapWay0"));
  EXPECT_TRUE(p.Value("MapWay1"));
  EXPECT_FALSE(p.Value("MapWay2"));
  EXPECT_FALSE(p.Logged("autopilot: takes way")) << "nobody chose for the person";

  const auto map = p.engine.Assets().Find<MapObject>("RunMap")->Map();
  const auto expected = map->GetOutgoingNodes(p.run.PlayerNode()->node->point)[1];
  ASSERT_TRUE(p.Tap("MapCanvas/MapScreen/Choices/Way1"));
  EXPECT_FALSE(p.Value("MapShown"));
  ASSERT_TRUE(p.StepUntil([&] { return p.Logged("door taken: 1"); }, 10));
  ASSERT_TRUE(p.StepUntil([&] { return p.run.PlayerNode()->node == expected; }, 5)) << "way 1 leads to outgoing node 1";
}

TEST(GameFlowTest, AMerchantRoomKeepsTheMapClosedWhileThePersonShopsUntilTheyLeave) {
  PersonRun p(RunOptions{1});
  p.run.Start();
  // Seed 1 meets a merchant when way 0 is taken at every choice (found by running it).
  const auto atMerchant = [&] {
    if (p.Shows("MapCanvas/MapScreen/Choices/Way0")) p.Tap("MapCanvas/MapScreen/Choices/Way0");
    return p.Shows("Canvas/Leave");
  };
  ASSERT_TRUE(p.StepUntil(atMerchant, 60)) << "no merchant";
  ASSERT_TRUE(p.StepUntil([&] { return !p.run.Hero()->IsMoving() && p.run.Hero()->currentNode->outgoingNodes.size() > 0 &&
                                        !p.run.Hero()->currentNode->autoComplete; }, 5));
  p.StepUntil([] { return false; }, 1);
  EXPECT_FALSE(p.Value("MapShown")) << "the shop is still in use";
  EXPECT_TRUE(p.Shows("Canvas/HealthSlot")) << "the person can still browse";
  ASSERT_TRUE(p.Tap("Canvas/Leave"));
  EXPECT_TRUE(p.StepUntil([&] { return p.Shows("MapCanvas/MapScreen/Choices/Way0"); }, 1));
}

}  // namespace
}  // namespace yg
