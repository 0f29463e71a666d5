/*
 * Checks a component that raises OnAct and then one entry chosen at random by weight, either at
 * its first run or through Act. Every event appends to the fixture's log, so a test can verify
 * both the choice and the order. The draws are seeded through the global generator to make runs
 * repeatable.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/random_action.h"
#include "platform/engine.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

struct RandomActionTest : ::testing::Test {
  // A random action on an inactive object, with entries of the given weights named a, b, c...
  RandomAction& Make(const std::vector<float>& weights) {
    SceneObject& obj = engine.CreateObject("random");
    // Kept inactive so a test can still change fields such as actOnStart before the first run.
    obj.SetActive(false);
    auto& action = obj.AddComponent<RandomAction>();
    action.randomActions.resize(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
      // Each handler holds its own copy of this name, which goes out of scope at the end of the
      // pass.
      const std::string name(1, static_cast<char>('a' + i));
      action.randomActions[i].weight = weights[i];
      action.randomActions[i].Event.AddListener([this, name] { log.push_back(name); });
    }
    action.OnAct.AddListener([this] { log.push_back("act"); });
    return action;
  }
  Engine engine;
  std::vector<std::string> log;
};

TEST_F(RandomActionTest, RaisesOnActThenOneWeightedEntryIncludingAtItsFirstRun) {
  GlobalRandom().Seed(7);
  // Only the middle entry has weight, so b is expected both times.
  auto& action = Make({0.0f, 2.0f, 0.0f});
  action.Owner().SetActive(true);
  engine.Step(0.25f);
  EXPECT_THAT(log, ElementsAre("act", "b"));
  action.Act();
  EXPECT_THAT(log, ElementsAre("act", "b", "act", "b"));
}

TEST_F(RandomActionTest, ChoosesInProportionToTheWeights) {
  GlobalRandom().Seed(11);
  auto& action = Make({1.0f, 3.0f});
  // Without the automatic act, the log holds just the 400 explicit ones.
  action.actOnStart = false;
  action.Owner().SetActive(true);
  for (int i = 0; i < 400; ++i) action.Act();
  std::map<std::string, int> counts;
  for (const auto& line : log) ++counts[line];
  EXPECT_EQ(counts["act"], 400);
  EXPECT_EQ(counts["a"] + counts["b"], 400) << "exactly one entry per act";
  // Entry a has 1 of 4 weight units, so about 100 of 400 acts should pick it. The standard
  // deviation is near 9, which puts the margin of 30 beyond three of them.
  EXPECT_NEAR(counts["a"], 100, 30);
}

// With no weights there is nothing to draw from, and the act must still finish normally after
// OnAct.
TEST_F(RandomActionTest, WithoutEntriesOnlyRaisesOnAct) {
  auto& action = Make({});
  action.Owner().SetActive(true);
  engine.Step(0.25f);
  EXPECT_THAT(log, ElementsAre("act"));
}

}  // namespace
}  // namespace yg
