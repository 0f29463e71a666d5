/*
 * Drives Health through hurts, heals and revivals and checks both the final hit points and what
 * listeners saw when each signal was raised. The fixture's listeners append to one log, so the
 * order of signals and the moment of clamping can be read from it. The last test uses shared
 * values instead of constants, to cover the fill before the first frame.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "combat/health.h"
#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// A health on a live object whose signals write into one log, with the hit points they saw.
struct HealthFixture : ::testing::Test {
  // The health reference is bound to a component of an object in the engine, so engine has to be
  // declared before it. The listeners capture this and write to log only when a signal is raised.
  HealthFixture() : health(engine.CreateObject("Enemy").AddComponent<Health>()) {
    health.OnHurt.AddListener([this](int d) { Record("hurt " + std::to_string(d)); });
    health.OnHeal.AddListener([this](int a) { Record("heal " + std::to_string(a)); });
    health.OnSmallHurt.AddListener([this] { Record("small"); });
    health.OnBigHurt.AddListener([this] { Record("big"); });
    health.OnDeath.AddListener([this] { Record("death"); });
  }
  void Record(const std::string& what) { log.push_back(what + " @" + std::to_string(health.CurrentHealth())); }
  // Leaves the alive flag alone: setting 0 hit points does not kill, and setting 50 does not
  // revive.
  void Set(int max, int current) {
    health.maxHealth.UseConstant(max);
    health.health.UseConstant(current);
  }
  Engine engine;
  Health& health;
  std::vector<std::string> log;
};

using HealthBehaviour = HealthFixture;

TEST_F(HealthBehaviour, AHurtOfAtLeastTheThresholdIsBig) {
  struct Case {
    int dmg;
    const char* expected;
  } cases[] = {{9, "small"}, {10, "big"}, {0, "small"}, {-3, "small"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dmg);
    Set(100, 50);
    log.clear();
    health.Hurt(c.dmg);
    // The first entry is the hurt itself and the second its size, so the size of the log is
    // asserted before indexing. A hurt of -3 raises 50 to 53 and still counts as small.
    ASSERT_EQ(log.size(), 2u);
    EXPECT_EQ(log[1], std::string(c.expected) + " @" + std::to_string(50 - c.dmg));
  }
}

TEST_F(HealthBehaviour, AFatalHurtRaisesBeforeClampingAndDiesOnce) {
  Set(10, 3);
  // 3 - 5 = -2 is what the hurt listeners see; only then are the hit points clamped to 0 and the
  // death raised.
  health.Hurt(5);
  EXPECT_THAT(log, ElementsAre("hurt 5 @-2", "small @-2", "death @0"));
  EXPECT_FALSE(health.IsAlive());
  EXPECT_EQ(health.CurrentHealth(), 0);
  log.clear();
  health.Hurt(5);
  health.Heal(5);
  EXPECT_THAT(log, ElementsAre()) << "a dead health ignores hurts and heals";
  EXPECT_EQ(health.CurrentHealth(), 0);
}

TEST_F(HealthBehaviour, HealReportsTheAskedAmountAndCapsAtTheMaximum) {
  Set(10, 8);
  health.Heal(10);
  // The listener sees 8 + 10 = 18, before the cap brings it down to 10.
  EXPECT_THAT(log, ElementsAre("heal 10 @18"));
  EXPECT_EQ(health.CurrentHealth(), 10);
}

TEST_F(HealthBehaviour, ReviveByFractionRoundsUpAndClampsTheFraction) {
  // Half of 5 is 2.5, rounded up to 3. Half of INT_MAX is 1073741823.5, rounded up to 1073741824,
  // which is INT_MAX / 2 + 1.
  struct Case {
    int max;
    float fraction;
    int expected;
  } cases[] = {{5, 0.5f, 3},          {5, 0.0f, 0},
               {5, 2.0f, 5},          {5, -1.0f, 0},
               {16777217, 1.0f, 16777217},  // past what a float holds exactly
               {INT_MAX, 1.0f, INT_MAX},    {INT_MAX, 0.5f, INT_MAX / 2 + 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.max << " * " << c.fraction);
    Set(c.max, 0);
    // The previous pass left the health alive, so each pass marks it dead again before reviving.
    health.isAlive.UseConstant(false);
    health.Revive(c.fraction);
    EXPECT_TRUE(health.IsAlive());
    EXPECT_EQ(health.CurrentHealth(), c.expected);
  }
}

TEST_F(HealthBehaviour, ExtremeAmountsHoldAtTheEndsOfTheRange) {
  // The health is still alive at -5, so it can be healed: -5 + INT_MAX fits in an int. The second
  // heal would pass the limit and is held at the maximum.
  Set(INT_MAX, -5);
  health.Heal(INT_MAX);
  EXPECT_EQ(health.CurrentHealth(), INT_MAX - 5);
  health.Heal(INT_MAX);
  EXPECT_EQ(health.CurrentHealth(), INT_MAX);
  health.Hurt(INT_MIN);
  EXPECT_EQ(health.CurrentHealth(), INT_MAX) << "a negative hurt heals, held at the top";
  // INT_MAX - INT_MAX is exactly 0, and reaching 0 is enough to die.
  health.Hurt(INT_MAX);
  EXPECT_EQ(health.CurrentHealth(), 0);
  EXPECT_FALSE(health.IsAlive());
}

TEST_F(HealthBehaviour, RatioAndDifference) {
  Set(4, 1);
  EXPECT_FLOAT_EQ(health.GetHealthRatio(), 0.25f);
  EXPECT_FLOAT_EQ(health.HealthDifference(), 3.0f);
  // A maximum of 0 gives a ratio of 0 instead of a division by zero.
  Set(0, 1);
  EXPECT_FLOAT_EQ(health.GetHealthRatio(), 0.0f);
}

TEST(HealthLifecycle, FillsSharedHitPointsSilentlyBeforeTheFirstFrameUnlessToldNot) {
  for (bool autoHeal : {true, false}) {
    SCOPED_TRACE(autoHeal);
    Engine engine;
    auto& max = engine.Assets().Create<SharedValue<int>>("Max", 7);
    auto& hp = engine.Assets().Create<SharedValue<int>>("Hp", 2);
    auto& health = engine.CreateObject("Player").AddComponent<Health>();
    health.maxHealth.Use(&max);
    health.health.Use(&hp);
    health.autoHealOnStart = autoHeal;
    int heals = 0;
    health.OnHeal.AddListener([&](int) { ++heals; });
    engine.Step(0.25f);
    EXPECT_EQ(hp.Value(), autoHeal ? 7 : 2);
    EXPECT_EQ(heals, 0);
    // From the filled 7 this leaves 4; from the untouched 2 it would leave -1, clamped to 0.
    health.Hurt(3);
    EXPECT_EQ(hp.Value(), autoHeal ? 4 : 0) << "hurts write through to the shared value";
  }
}

}  // namespace
}  // namespace yg
