/*
 * Checks how DirectionChecker compares a vector with its list of named directions and signals the
 * entries close enough in angle. The vector is either passed to Check or read from
 * checkedDirection. The fixture listens to the entries present when Listen runs and collects their
 * names in heard, so a test that replaces the entries has to call Listen again. The last test
 * changes the list from inside a handler.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/direction_checker.h"
#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

struct CheckerFixture : ::testing::Test {
  CheckerFixture() : checker(engine.CreateObject("Swipe").AddComponent<DirectionChecker>()) { Listen(); }
  void Listen() {
    for (auto& entry : checker.directions)
      entry.onDirection.AddListener([this](const DirectionChecker::Direction& e) { heard.push_back(e.name); });
  }
  Engine engine;
  DirectionChecker& checker;
  std::vector<std::string> heard;
};

using DirectionCheckerBehaviour = CheckerFixture;

TEST_F(DirectionCheckerBehaviour, DefaultEntriesMatchWithinTheThreshold) {
  struct Case {
    Vector2 v;
    std::vector<std::string> expected;
  } cases[] = {
      {{0, 2}, {"Up"}},       {{1, 1}, {}},        {{0, 0}, {}},          {{1, 0.8f}, {"Right"}},
      {{1, 0.9f}, {}},        {{-3, 0}, {"Left"}}, {{0.1f, -1}, {"Down"}},
  };
  // Only the angle counts, so lengths of 2 and 3 still match. (1, 0.8) is about 38.7 degrees from
  // Right and matches, while (1, 0.9) is about 42 and doesn't. (1, 1) is 45 degrees from both Up
  // and Right, and the zero vector matches nothing.
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.v.x << ", " << c.v.y);
    heard.clear();
    checker.Check(c.v);
    EXPECT_THAT(heard, ElementsAreArray(c.expected));
  }
}

TEST_F(DirectionCheckerBehaviour, CloseEntriesBothMatchInArrayOrderAndCheckReadsTheReference) {
  for (auto& entry : checker.directions) entry.onDirection.RemoveAllListeners();
  checker.directions = {{"Diagonal", {1, 1}, {}}, {"Right", {5, 0}, {}}};
  Listen();
  // (1, 0.3) is about 17 degrees from Right and 28 from Diagonal, so both match. Right's own
  // length of 5 makes no difference.
  auto& swipe = engine.Assets().Create<SharedValue<Vector2>>("Swipe", Vector2(1, 0.3f));
  checker.checkedDirection.Use(&swipe);
  checker.Check();
  EXPECT_THAT(heard, ElementsAre("Diagonal", "Right"));
}

TEST_F(DirectionCheckerBehaviour, HandlersMayAddAndRemoveEntriesDuringACheck) {
  for (auto& entry : checker.directions) entry.onDirection.RemoveAllListeners();
  checker.directions = {{"A", {1, 0}, {}}, {"B", {1, 0}, {}}, {"C", {1, 0}, {}}};
  Listen();
  bool changed = false;
  checker.directions[0].onDirection.AddListener([&](const DirectionChecker::Direction& e) {
    // This handler runs again in the second Check, where the list must stay as it is.
    if (changed) return;
    changed = true;
    // Enough entries for the vector to move the running entry, and the last one removed.
    for (int i = 0; i < 16; ++i) {
      checker.directions.push_back({"Added", {1, 0}, {}});
      checker.directions.back().onDirection.AddListener(
          [this](const DirectionChecker::Direction& added) { heard.push_back(added.name); });
    }
    // Index 2 is still C, because the new entries were appended after it.
    checker.directions.erase(checker.directions.begin() + 2);
    // The entry is read after the vector has grown, so the reference given to handlers must stay
    // valid when the elements move.
    heard.push_back(e.name + " changed the entries");
  });
  checker.directions[0].onDirection.AddListener([&](const DirectionChecker::Direction& e) { heard.push_back(e.name + " again"); });
  checker.Check(Vector2(1, 0));
  EXPECT_THAT(heard, ElementsAre("A", "A changed the entries", "A again", "B"))
      << "the running entry's handlers go on, the removed entry is skipped, added ones wait";
  heard.clear();
  checker.Check(Vector2(1, 0));
  // A, A again and B, followed by the 16 added entries, which now take part.
  ASSERT_EQ(heard.size(), 3u + 16u);
  EXPECT_EQ(heard[2], "B");
  EXPECT_EQ(heard.back(), "Added");
}

}  // namespace
}  // namespace yg
