/*
 * Checks how a level component spends experience on level-ups, which event it raises for each
 * change, and how it treats levels queued before its first run. Make builds a component whose
 * events all append to one list, so a test can compare both the kind and the order of
 * announcements. Values are plain constants in most tests; two tests bind shared values instead,
 * where change handlers run in the middle of a level-up. The last tests need engine steps, because
 * queued levels are applied when the component first runs.
 */
#include "combat/level.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Every announcement of a Level, as "up 3", "down 1", "quiet 4", "received 25".
struct LevelTest : ::testing::Test {
  Level& Make(int experience, int cap, int level) {
    Level& l = engine.CreateObject("Hero").AddComponent<Level>();
    // Constants give each component private values; tests that need shared ones replace them
    // afterwards with Use, and the listeners stay attached.
    l.experience.UseConstant(experience);
    l.experienceCap.UseConstant(cap);
    l.level.UseConstant(level);
    l.onLevelUp.AddListener([this](int v) { said.push_back("up " + std::to_string(v)); });
    l.onLevelDown.AddListener([this](int v) { said.push_back("down " + std::to_string(v)); });
    l.onLevelChangedWithoutFeedback.AddListener([this](int v) { said.push_back("quiet " + std::to_string(v)); });
    l.onReceivedExperience.AddListener([this](int v) { said.push_back("received " + std::to_string(v)); });
    return l;
  }
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  // Shared by all components a test makes, so a test that loops over cases clears it between them.
  std::vector<std::string> said;
};

TEST_F(LevelTest, DefaultsAreOneEverywhere) {
  Level& l = engine.CreateObject("Hero").AddComponent<Level>();
  EXPECT_EQ(l.experience.Value(), 1);
  EXPECT_EQ(l.experienceCap.Value(), 1);
  EXPECT_EQ(l.level.Value(), 1);
  EXPECT_FALSE(l.ignoreSetup);
  EXPECT_FALSE(l.IgnoredSetup());
}

// With a cap of 10, 25 pays for two levels: 25 to 15 to 5, where it stops because 5 is below the
// cap. The amount received is announced once, before any of it is spent.
TEST_F(LevelTest, UpdateLevelTurnsExperienceIntoLevelUps) {
  Level& l = Make(25, 10, 3);
  l.UpdateLevel();
  EXPECT_THAT(said, ElementsAre("received 25", "up 4", "up 5"));
  EXPECT_EQ(l.experience.Value(), 5);
  EXPECT_EQ(l.level.Value(), 5);
  EXPECT_THAT(capture.entries, IsEmpty());
}

// The value moves the level and its sign picks the event, but the price stays one cap. With 4
// experience and a cap of 10 the result is 0, not -6.
TEST_F(LevelTest, LevelUpPaysOneCapWhateverTheValue) {
  struct Case {
    int experience, value;
    int level, experienceLeft;
    std::vector<std::string> said;
  } cases[] = {
      {25, 3, 8, 15, {"up 8"}},
      {4, 1, 6, 0, {"up 6"}},     // not enough experience: none left
      {25, 0, 5, 15, {}},         // the cap is paid, nothing is raised
      {25, -1, 4, 15, {"down 4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("LevelUp(" + std::to_string(c.value) + ") with " + std::to_string(c.experience));
    said.clear();
    Level& l = Make(c.experience, 10, 5);
    l.LevelUp(c.value);
    EXPECT_EQ(l.level.Value(), c.level);
    EXPECT_EQ(l.experience.Value(), c.experienceLeft);
    EXPECT_EQ(said, c.said);
  }
}

// Sums that would overflow an int stop at its limit: INT_MAX - 1 plus 5 gives INT_MAX. Experience
// is also held at 0 from below, so INT_MIN minus INT_MAX leaves 0.
TEST_F(LevelTest, LevelsAndExperienceNearTheIntLimitsHoldThere) {
  struct Case {
    int experience, cap, level, value;
    int levelAfter, experienceLeft;
  } cases[] = {
      {25, 10, INT_MAX - 1, 5, INT_MAX, 15},
      {25, 10, INT_MIN + 1, -5, INT_MIN, 15},
      {INT_MAX, -10, 1, 1, 2, INT_MAX},  // a negative cap adds experience, up to the limit
      {INT_MIN, INT_MAX, 1, 1, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "level " << c.level << " + " << c.value << ", experience " << c.experience
                                      << " - " << c.cap);
    Level& l = Make(c.experience, c.cap, c.level);
    l.LevelUp(c.value);
    EXPECT_EQ(l.level.Value(), c.levelAfter);
    EXPECT_EQ(l.experience.Value(), c.experienceLeft);
  }
}

TEST_F(LevelTest, LevelUpReadsTheCapAfterTheLevelChanged) {
  // A cap that follows the level: 10 per level, kept up to date by a change handler.
  auto& level = engine.Assets().Create<SharedValue<int>>("HeroLevel");
  auto& cap = engine.Assets().Create<SharedValue<int>>("HeroCap");
  level.SetValue(1);
  cap.SetValue(10);
  level.OnChanged().Subscribe([&cap](const int& v) { cap.SetValue(10 * v); }, false);
  Level& l = Make(35, 0, 0);
  l.level.Use(&level);
  l.experienceCap.Use(&cap);
  // Raising the level to 2 runs the handler, which sets the cap to 20 before it is paid: 35 - 20 =
  // 15. Paying the old cap of 10 would leave 25.
  l.LevelUp();
  EXPECT_EQ(level.Value(), 2);
  EXPECT_EQ(l.experience.Value(), 15) << "35 minus the cap of level 2";
}

TEST_F(LevelTest, AnUpdateWiredToTheExperienceItSpendsLevelsOncePerCap) {
  // The game's wiring: every change of the experience updates the level, so each level-up's
  // spending calls UpdateLevel again from within.
  auto& experience = engine.Assets().Create<SharedValue<int>>("HeroExperience");
  auto& level = engine.Assets().Create<SharedValue<int>>("HeroLevel");
  auto& cap = engine.Assets().Create<SharedValue<int>>("HeroCap");
  level.SetValue(1);
  cap.SetValue(10);
  level.OnChanged().Subscribe([&cap](const int& v) { cap.SetValue(10 * v); }, false);
  Level& l = Make(0, 0, 0);
  l.experience.Use(&experience);
  l.level.Use(&level);
  l.experienceCap.Use(&cap);
  // Subscribed after the three values are bound, so the first change already works on the shared
  // ones.
  experience.OnChanged().Subscribe([&l](const int&) { l.UpdateLevel(); }, false);
  experience.SetValue(75);  // 75 - 20 - 30 leaves 25, below the cap of level 3
  EXPECT_EQ(level.Value(), 3);
  EXPECT_EQ(experience.Value(), 25);
  // One "received" despite the nested calls: the changes made by spending are not announced as
  // experience gained.
  EXPECT_THAT(said, ElementsAre("received 75", "up 2", "up 3"));
  // At level 3 the cap is 30, so 45 pays for level 4. That raises the cap to 40 before payment and
  // leaves 5.
  experience.SetValue(45);
  EXPECT_EQ(level.Value(), 4);
  EXPECT_EQ(experience.Value(), 5);
}

TEST_F(LevelTest, UpdateLevelStopsAfterAHundredLevelUpsWithAWarning) {
  // With a cap of 0, no experience is still enough for another level, so the loop ends only at its
  // limit: 1 + 100 = 101.
  Level& l = Make(0, 0, 1);
  l.UpdateLevel();
  EXPECT_EQ(l.level.Value(), 101);
  ASSERT_EQ(capture.entries.size(), 1u);
  EXPECT_EQ(capture.entries[0].level, LogLevel::Warning);
  EXPECT_EQ(capture.entries[0].message, "Level up unexpected +99 level up");
  EXPECT_EQ(capture.entries[0].context, "Hero");

  // The rest waits for the next call.
  Level& rich = Make(150, 1, 1);
  rich.UpdateLevel();
  EXPECT_EQ(rich.level.Value(), 101);
  EXPECT_EQ(rich.experience.Value(), 50);
  // Fifty level-ups use up the remaining 50, which stays under the limit, so this call adds no
  // warning.
  rich.UpdateLevel();
  EXPECT_EQ(rich.level.Value(), 151);
  EXPECT_EQ(rich.experience.Value(), 0);
  EXPECT_EQ(capture.Count(LogLevel::Warning), 2);
}

TEST_F(LevelTest, QueuedSetUpLevelsApplyInOrderWhenItFirstRuns) {
  Level& l = Make(1, 1, 6);
  l.LevelUpOnStart(4);
  l.LevelUpOnStart(9);
  EXPECT_THAT(said, IsEmpty());
  EXPECT_EQ(l.Levels().size(), 2u);
  engine.Step(0.25f);
  // Each queued level is compared with the level at that moment: 6 to 4 is down, then 4 to 9 is
  // up.
  EXPECT_THAT(said, ElementsAre("down 4", "up 9"));
  EXPECT_EQ(l.level.Value(), 9);
  EXPECT_TRUE(l.IgnoredSetup());
  EXPECT_THAT(l.Levels(), IsEmpty());

  // Later ones wait for DequeueAll.
  l.LevelUpOnStart(9);
  // Only the first run empties the queue by itself, so this step announces nothing new.
  engine.Step(0.25f);
  EXPECT_EQ(said.size(), 2u);
  l.DequeueAll();
  EXPECT_THAT(said, ElementsAre("down 4", "up 9", "up 9")) << "an equal level is announced as a level-up";
}

TEST_F(LevelTest, IgnoreSetupKeepsEverySetLevelQuiet) {
  Level& l = Make(1, 1, 1);
  l.ignoreSetup = true;
  l.LevelUpOnStart(4);
  engine.Step(0.25f);
  l.SetLevel(2);
  EXPECT_THAT(said, ElementsAre("quiet 4", "quiet 2"));
  EXPECT_EQ(l.level.Value(), 2);
  // Stays false here, whereas a first run without ignoreSetup turns it true.
  EXPECT_FALSE(l.IgnoredSetup());
  l.LevelUp();
  EXPECT_THAT(said, ElementsAre("quiet 4", "quiet 2", "up 3")) << "level-ups are never quiet";
}

}  // namespace
}  // namespace yg
