/*
 * Checks a percentage-based coin flip and the component that seeds the global generator, then how
 * seeding affects array helpers. Expected results come from a separate Random with the same seed,
 * or from comparing generator states. RandomItem follows the global generator while Shuffle keeps
 * its own, so the two need separate seeding. These generators outlive any single Engine, which is
 * why the tests seed them explicitly.
 */
#include "foundation/random_chance.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "foundation/array_utility.h"
#include "foundation/init_random_state.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reactive.h"

namespace yg {
namespace {

TEST(RandomChance, RaisesTrueWhenTheUnitDrawIsAtMostTheChance) {
  for (int chance : {0, 30, 50, 100}) {
    SCOPED_TRACE(testing::Message() << "chance " << chance);
    Engine engine;
    auto& random = engine.CreateObject("coin").AddComponent<RandomChance>();
    random.chance = chance;
    std::string raised;
    random.OnChanceTrue.AddListener([&] { raised += 'T'; });
    random.OnChanceFalse.AddListener([&] { raised += 'F'; });

    GlobalRandom().Seed(chance + 11);
    Random replay(chance + 11);
    std::string expected;
    for (int i = 0; i < 100; ++i) {
      random.RandomEvent();
      // The replay must draw once per RandomEvent, in the same order, to stay aligned. A draw
      // equal to the chance counts as true, so 100 percent cannot miss even if the draw is exactly
      // 1.
      expected += replay.Value() <= chance / 100.0f ? 'T' : 'F';
    }
    EXPECT_EQ(raised, expected);
    // With a chance of 0, a draw of exactly 0 would still raise true; the seed used here yields
    // none in 100 draws.
    if (chance == 0) {
      EXPECT_EQ(raised, std::string(100, 'F'));
    }
    if (chance == 100) {
      EXPECT_EQ(raised, std::string(100, 'T'));
    }
  }
}

TEST(RandomChance, ChanceIsThePercentAsAFraction) {
  RandomChance random;
  // A component built without an engine starts at 50 percent.
  EXPECT_FLOAT_EQ(random.Chance(), 0.5f);
  random.chance = 25;
  EXPECT_FLOAT_EQ(random.Chance(), 0.25f);
}

TEST(InitRandomState, SeedsTheGlobalGeneratorWhenItFirstRuns) {
  Engine engine;
  auto& seedValue = engine.Assets().Create<SharedValue<int>>("runSeed", 1234);
  GlobalRandom().Seed(1);
  auto& init = engine.CreateObject("init").AddComponent<InitRandomState>();
  init.seed.Use(&seedValue);
  EXPECT_TRUE(GlobalRandom() == Random(1)) << "not before its first run";
  engine.Step(0.25f);
  EXPECT_TRUE(GlobalRandom() == Random(1234));

  // Moves the generator off its freshly seeded state. Without this draw the check below could not
  // tell a second seeding from none at all.
  GlobalRandom().Value();
  init.SetEnabled(false);
  init.SetEnabled(true);
  engine.Step(0.25f);
  EXPECT_FALSE(GlobalRandom() == Random(1234)) << "only the first run seeds";

  auto& later = engine.CreateObject("later").AddComponent<InitRandomState>();
  later.seed.UseConstant(99);
  engine.Step(0.25f);
  EXPECT_TRUE(GlobalRandom() == Random(99)) << "the last one to run wins";
}

// One "run of the application": an engine whose InitRandomState seeds the draws, then a series
// of RandomItem choices and one shuffle.
struct RunResult {
  std::vector<int> choices;
  std::vector<int> shuffled;
};
// The step has to come before the draws, since the component seeds only when it first runs.
RunResult RunWithSeed(int seed) {
  Engine engine;
  engine.CreateObject("random state").AddComponent<InitRandomState>().seed.UseConstant(seed);
  engine.Step(0.25f);
  const std::vector<int> spots{10, 11, 12, 13, 14, 15, 16, 17};
  RunResult result;
  for (int i = 0; i < 32; ++i) result.choices.push_back(ArrayUtility::RandomItem(spots));
  result.shuffled.resize(12);
  std::iota(result.shuffled.begin(), result.shuffled.end(), 0);
  ArrayUtility::Shuffle(result.shuffled);
  return result;
}

TEST(InitRandomState, SameSeedRepeatsRandomItemChoicesButNotShuffles) {
  ArrayUtility::SeedShuffle(3);
  const RunResult first = RunWithSeed(42);
  // Rewinds the shuffle generator to where the first run began; the third run below skips this and
  // so continues its sequence.
  ArrayUtility::SeedShuffle(3);
  const RunResult second = RunWithSeed(42);
  EXPECT_EQ(first.choices, second.choices);
  EXPECT_EQ(first.shuffled, second.shuffled)
      << "the shuffle generator went untouched by InitRandomState (both runs shuffled from seed 3)";

  const RunResult third = RunWithSeed(42);
  EXPECT_EQ(third.choices, first.choices);
  // The runs shuffle 12 distinct numbers, so two different stretches of the sequence are very
  // unlikely to give the same order.
  EXPECT_NE(third.shuffled, first.shuffled) << "the shuffle generator goes on, whatever the seed";

  EXPECT_NE(RunWithSeed(43).choices, first.choices);
}

}  // namespace
}  // namespace yg
