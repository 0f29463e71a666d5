// Intervals and tests for the simulator's win rates, against values worked out by hand and
// published ones.

#include <gtest/gtest.h>

#include "app/scenarios/proportion_statistics.h"

namespace yg::scenarios {
namespace {

TEST(WilsonInterval, KnownValuesIncludingNoneAndAllWon) {
  struct Case {
    long won, runs;
    double low, high;
  };
  const Case cases[] = {
      {0, 10, 0.0, 0.2775},    {10, 10, 0.7225, 1.0},   {5, 10, 0.2366, 0.7634}, {81, 263, 0.2553, 0.3662},
      {1, 20, 0.0089, 0.2361}, {0, 1, 0.0, 0.7935},     {50, 100, 0.4038, 0.5962}, {999, 1000, 0.9944, 0.9998},
  };
  for (const Case& c : cases) {
    const ProportionInterval p = WilsonInterval(c.won, c.runs);
    EXPECT_NEAR(p.low, c.low, 5e-5) << c.won << "/" << c.runs;
    EXPECT_NEAR(p.high, c.high, 5e-5) << c.won << "/" << c.runs;
    EXPECT_DOUBLE_EQ(p.rate, static_cast<double>(c.won) / c.runs);
  }
  // Exact ends, and no trials says nothing.
  EXPECT_EQ(WilsonInterval(0, 7).low, 0.0);
  EXPECT_EQ(WilsonInterval(7, 7).high, 1.0);
  const ProportionInterval none = WilsonInterval(0, 0);
  EXPECT_EQ(none.low, 0.0);
  EXPECT_EQ(none.high, 1.0);
}

TEST(PairedDifference, NewcombeIntervalAroundTheDifferenceAndMcNemarExact) {
  // Every seed lost on the second setting that was won on the first: clearly lower.
  const PairedCounts lower{2, 18, 0, 20};
  const DifferenceInterval d = NewcombePairedDifference(lower);
  EXPECT_DOUBLE_EQ(d.difference, -18.0 / 40);
  EXPECT_LT(d.low, d.difference);
  EXPECT_LT(d.difference, d.high);
  EXPECT_LT(d.high, 0.0);
  EXPECT_GE(d.low, -1.0);
  // Swapping the settings mirrors the interval.
  const DifferenceInterval mirrored = NewcombePairedDifference({2, 0, 18, 20});
  EXPECT_NEAR(mirrored.low, -d.high, 1e-12);
  EXPECT_NEAR(mirrored.high, -d.low, 1e-12);
  // Balanced discordant pairs: the interval holds zero.
  const DifferenceInterval even = NewcombePairedDifference({30, 5, 5, 60});
  EXPECT_DOUBLE_EQ(even.difference, 0.0);
  EXPECT_LT(even.low, 0.0);
  EXPECT_GT(even.high, 0.0);

  EXPECT_NEAR(McNemarExactP(0, 6), 2.0 / 64, 1e-12);
  EXPECT_NEAR(McNemarExactP(1, 9), 2.0 * 11 / 1024, 1e-12);
  EXPECT_DOUBLE_EQ(McNemarExactP(5, 5), 1.0);
  EXPECT_DOUBLE_EQ(McNemarExactP(0, 0), 1.0);
  EXPECT_NEAR(McNemarExactP(400, 600) / 2.7284641560660184e-10, 1.0, 1e-6);  // large counts, in logs
}

}  // namespace
}  // namespace yg::scenarios
