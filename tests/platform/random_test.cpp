/*
 * Pins down the random generator: its raw sequence, seeding, copying, and the ranges built on top
 * of the raw draws. Fixed seeds make the statistical checks repeatable, so they pass or fail the
 * same way each run. Where a boundary matters, a generator is built backwards from the raw draw it
 * has to give, which reaches ends that random sampling would hardly hit.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cstdint>
#include <set>
#include <vector>

namespace yg {
namespace {

// Takes the generator by reference, so the caller's own sequence moves on by count.
std::vector<std::uint32_t> Draws(Random& random, int count) {
  std::vector<std::uint32_t> out;
  for (int i = 0; i < count; ++i) out.push_back(random.NextUInt());
  return out;
}

// A generator whose next raw draw is exactly `output` (inverting the output function
// rotl(s1 * 5, 7) * 9 with the inverses of 9 and 5 mod 2^32).
Random WithNextDraw(std::uint32_t output) {
  // Unsigned products wrap, which is the arithmetic mod 2^32 that the inverses need; the right
  // rotation undoes the left one.
  const std::uint32_t s1 = std::rotr(output * 0x38E38E39u, 7) * 0xCCCCCCCDu;
  Random random;
  // The leading 1 keeps the state from being all zero when output is 0, as such a state would be
  // refused.
  random.SetState({1u, s1, 0u, 0u});
  return random;
}

TEST(Random, MatchesReferenceXoshiro128StarStar) {
  Random random;
  random.SetState({1u, 2u, 3u, 4u});
  // The first value follows from s1 = 2: 10 rotated left by 7 is 1280, times 9 is 11520. The step
  // then turns s1 into 2 ^ (3 ^ 1) = 0, hence the second value.
  const std::vector<std::uint32_t> expected = {11520u,      0u,          5927040u,    70819200u,   2031721883u,
                                               1637235492u, 1287239034u, 3734860849u, 3729100597u, 4258142804u};
  EXPECT_EQ(Draws(random, 10), expected);
}

TEST(Random, SeedFixesTheSequence) {
  Random a(1234);
  Random b(1234);
  EXPECT_EQ(Draws(a, 16), Draws(b, 16));
  // b has already drawn 16 values, so matching a fresh generator proves that the old position is
  // forgotten.
  b.Seed(1234);
  Random c(1234);
  EXPECT_EQ(Draws(b, 4), Draws(c, 4)) << "Seed must restart the sequence";

  std::set<std::vector<std::uint32_t>> sequences;
  for (int seed : {0, 1, -1, 2, INT_MAX, INT_MIN}) {
    Random r(seed);
    sequences.insert(Draws(r, 4));
  }
  EXPECT_EQ(sequences.size(), 6u);
}

TEST(Random, CopiesAreIndependentStreams) {
  Random original(99);
  // Moves off the start, so that the copy has to carry the position and not just the seed.
  original.NextUInt();
  Random copy = original;
  const std::vector<std::uint32_t> fromCopy = Draws(copy, 8);
  EXPECT_EQ(Draws(original, 8), fromCopy);  // same position, same values
  copy.NextUInt();
  EXPECT_FALSE(copy == original);
  Random restored;
  restored.SetState(original.GetState());
  EXPECT_EQ(Draws(restored, 4), Draws(original, 4));
  EXPECT_EQ(&GlobalRandom(), &GlobalRandom());
}

TEST(Random, AllZeroStateIsRefused) {
  Random random;
  // From all zeros this algorithm would give zeros for ever. The generator falls back to the state
  // of seed 0 instead.
  random.SetState({0u, 0u, 0u, 0u});
  EXPECT_EQ(random, Random(0));
}

TEST(Random, IntRangeIsHalfOpenAndHitsEveryValue) {
  struct Case {
    int a;
    int b;
    int lowest;  // smallest and largest value the draw may give
    int highest;
  };
  // The first bound can be drawn and the second cannot, also when they are reversed: 10 to 0 gives
  // 10 down to 1.
  const Case cases[] = {{0, 10, 0, 9}, {-5, 5, -5, 4}, {3, 4, 3, 3}, {10, 0, 1, 10}, {-2, -7, -6, -2}};
  Random random(7);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int x = random.Range(c.a, c.b);
      ASSERT_GE(x, c.lowest);
      ASSERT_LE(x, c.highest);
      seen.insert(x);
    }
    EXPECT_EQ(static_cast<int>(seen.size()), c.highest - c.lowest + 1);
  }
  EXPECT_EQ(random.Range(7, 7), 7);
  // The span, 2^32 - 1, does not fit in an int.
  for (int i = 0; i < 1000; ++i) ASSERT_NE(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Random, IntRangeHasNoBiasOnAwkwardSpans) {
  // A span of 3 * 2^30: plain modulo would make the lowest third twice as likely, and a
  // multiply-shift without rejection would favour every third value.
  const std::int64_t span = 3ll << 30;
  const int lo = INT_MIN;
  const int hi = static_cast<int>(INT_MIN + span);
  Random random(2024);
  // As a constant it may be converted in double{draws} below without counting as narrowing.
  const int draws = 30000;
  int lowThird = 0;
  int multiplesOfThree = 0;
  for (int i = 0; i < draws; ++i) {
    // Widened before subtracting, since offsets reach past 3.2 billion and would overflow an int.
    const std::int64_t offset = std::int64_t{random.Range(lo, hi)} - lo;
    ASSERT_GE(offset, 0);
    ASSERT_LT(offset, span);
    if (offset < span / 3) ++lowThird;
    if (offset % 3 == 0) ++multiplesOfThree;
  }
  // Either kind of bias would lift its share from a third to a half, far outside the tolerance.
  EXPECT_NEAR(lowThird / double{draws}, 1.0 / 3.0, 0.02);
  EXPECT_NEAR(multiplesOfThree / double{draws}, 1.0 / 3.0, 0.02);
}

TEST(Random, ValueCoversTheClosedUnitInterval) {
  Random random(5);
  double sum = 0.0;
  for (int i = 0; i < 10000; ++i) {
    const float v = random.Value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
  }
  EXPECT_NEAR(sum / 10000.0, 0.5, 0.02);
  EXPECT_EQ(WithNextDraw(0u).Value(), 0.0f);
  EXPECT_EQ(WithNextDraw(0xFFFFFFFFu).Value(), 1.0f);
  EXPECT_EQ(WithNextDraw(0xFFFFFF00u).Value(), 1.0f);  // only the top 24 bits count
  // Without its low 8 bits this draw is one step below the top, so it must stay under 1.
  EXPECT_LT(WithNextDraw(0xFFFFFEFFu).Value(), 1.0f);
}

TEST(Random, FloatRangeStaysBetweenItsEnds) {
  struct Case {
    float a;
    float b;
  };
  // Near a million, floats are 0.0625 apart, so rounding could easily carry a result past an end.
  const Case cases[] = {{0.1f, 0.7f}, {-3.0f, 5.0f}, {5.0f, -3.0f}, {1e6f, 1e6f + 1.0f}, {2.5f, 2.5f}};
  Random random(11);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << ".." << c.b);
    const float lo = c.a < c.b ? c.a : c.b;
    const float hi = c.a < c.b ? c.b : c.a;
    for (int i = 0; i < 2000; ++i) {
      const float x = random.Range(c.a, c.b);
      ASSERT_GE(x, lo);
      ASSERT_LE(x, hi);
    }
    // Made anew for each case, because just its first draw is fixed.
    Random atTop = WithNextDraw(0xFFFFFFFFu);
    const float top = atTop.Range(c.a, c.b);
    EXPECT_GE(top, lo);
    EXPECT_LE(top, hi);
  }
  EXPECT_EQ(WithNextDraw(0u).Range(-3.0f, 5.0f), -3.0f);
  EXPECT_EQ(WithNextDraw(0xFFFFFFFFu).Range(-3.0f, 5.0f), 5.0f);
  // The top draw gives the second argument, even when that is the smaller one.
  EXPECT_EQ(WithNextDraw(0xFFFFFFFFu).Range(5.0f, -3.0f), -3.0f);
}

}  // namespace
}  // namespace yg
