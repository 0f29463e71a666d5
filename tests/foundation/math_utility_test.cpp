/*
 * Checks stateless numeric helpers for snapping, sign, ranges, tolerant comparison and choosing
 * between two points, mostly with tables of inputs and expected results. The rows concentrate on
 * ties, reversed bounds and exact ends, where a small change in a comparison would show.
 */
#include "foundation/math_utility.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>
#include <string>

namespace yg {
namespace {

// The value is counted in grid steps, rounded and scaled back. 12.5 on a grid of 5 is 2.5 steps,
// which goes to the even 2 and gives 10; 7.5 is 1.5 steps, which also goes to 2 and gives 10.
TEST(MathUtility, SnapRoundsToTheNearestMultipleWithHalvesToEven) {
  struct Case {
    float value, round, expected;
  };
  const Case cases[] = {
      {2.5f, 1, 2},   {3.5f, 1, 4},     {-2.5f, 1, -2}, {2.4f, 1, 2},   {7, 5, 5},
      {7.5f, 5, 10},  {12.5f, 5, 10},   {0.3f, 0.25f, 0.25f},           {-8, 5, -10},
      {3.25f, 0, 3.25f},  // no grid: unchanged rather than NaN
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Snap(" << c.value << ", " << c.round << ")");
    EXPECT_FLOAT_EQ(MathUtility::Snap(c.value, c.round), c.expected);
  }
}

TEST(MathUtility, SignAndRanges) {
  EXPECT_EQ(MathUtility::Sign(3.0f), 1);
  EXPECT_EQ(MathUtility::Sign(-0.001f), -1);
  EXPECT_EQ(MathUtility::Sign(0.0f), 0);
  EXPECT_EQ(MathUtility::Sign(-0.0f), 0);
  // NaN is neither above nor below zero, so it lands on 0 like the two zeros.
  EXPECT_EQ(MathUtility::Sign(std::numeric_limits<float>::quiet_NaN()), 0);

  // Ranges include the lower end and exclude the upper one, so adjoining ranges never share a
  // value.
  EXPECT_TRUE(MathUtility::InRange01(0.0f));
  EXPECT_TRUE(MathUtility::InRange01(0.999f));
  EXPECT_FALSE(MathUtility::InRange01(1.0f));
  EXPECT_FALSE(MathUtility::InRange01(-0.001f));
  EXPECT_TRUE(MathUtility::InRange(2.0f, 2.0f, 3.0f));
  EXPECT_FALSE(MathUtility::InRange(3.0f, 2.0f, 3.0f));
}

// The tolerance grows with the operands: a gap of 0.5 is accepted at a million, while 0.00001 is
// already too much at 1. Near zero a relative tolerance would vanish, so a fixed floor takes over,
// and the comparison is strict: 7 of the smallest steps pass and 8 do not.
TEST(MathUtility, ApproximatelyUsesARelativeToleranceWithATinyFloor) {
  EXPECT_TRUE(MathUtility::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(MathUtility::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(MathUtility::Approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(MathUtility::Approximately(1e6f, 1e6f + 2.0f));
  const float tiny = std::numeric_limits<float>::denorm_min();
  EXPECT_TRUE(MathUtility::Approximately(0.0f, 7 * tiny));
  EXPECT_FALSE(MathUtility::Approximately(0.0f, 8 * tiny));
}

// A number strictly inside moves to the closer end, and the exact middle goes to the larger one,
// so 5 in 0 to 10 becomes 10. The bounds may come in either order, and a number on an end stays
// there.
TEST(MathUtility, NotInRangePushesToTheNearerEnd) {
  struct Case {
    float num, min, max, expected;
  };
  const Case cases[] = {
      {3, 0, 10, 0},  {5, 0, 10, 10},  {-1, 0, 10, -1}, {11, 0, 10, 11}, {4, 10, 0, 0},
      {6, 10, 0, 10}, {0, 0, 10, 0},   {10, 0, 10, 10}, {2, 2, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "NotInRange(" << c.num << ", " << c.min << ", " << c.max << ")");
    EXPECT_EQ(MathUtility::NotInRange(c.num, c.min, c.max), c.expected);
    EXPECT_EQ(MathUtility::NotInRange(int(c.num), int(c.min), int(c.max)), int(c.expected));
  }
  EXPECT_EQ(MathUtility::NotInRange(INT_MAX, 0, 10), INT_MAX) << "outside values come back exactly";
  // 16777217 is 2^24 + 1, which a float cannot hold, so the integer form must not compute through
  // float. It is far nearer to the upper bound, which has to come back exactly.
  EXPECT_EQ(MathUtility::NotInRange(16777217, 0, 16777219), 16777219);
}

// The flag tells which argument won, not which is larger: 7 between 10 and 0 picks 10, the first
// argument, while 6 between 0 and 10 picks 10 as the second.
TEST(MathUtility, ClosestPointPicksTheNearerPointAndTheLargerAtTheMiddle) {
  struct Case {
    float num, a, b, expected;
    bool isA;
  };
  const Case cases[] = {
      {4, 10, 0, 0, false}, {5, 0, 10, 10, false}, {4, 0, 10, 0, true},  {6, 0, 10, 10, false},
      {-3, 0, 10, 0, true}, {25, 0, 10, 10, false}, {7, 10, 0, 10, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "ClosestPoint(" << c.num << ", " << c.a << ", " << c.b << ")");
    EXPECT_EQ(MathUtility::ClosestPoint(c.num, c.a, c.b), c.expected);
    EXPECT_EQ(MathUtility::ClosestPointIsA(c.num, c.a, c.b), c.isA);
  }
}

TEST(MathUtility, SwapExchangesAnyType) {
  std::string a = "left";
  std::string b = "right";
  MathUtility::Swap(a, b);
  EXPECT_EQ(a, "right");
  EXPECT_EQ(b, "left");
}

}  // namespace
}  // namespace yg
