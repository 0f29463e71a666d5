#include "platform/math/easing_curve.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace yg {
namespace {

std::vector<float> Times(const EasingCurve& curve) {
  std::vector<float> times;
  for (const CurveKey& k : curve.Keys()) times.push_back(k.time);
  return times;
}

TEST(EasingCurve, EmptyIsZeroAndOneKeyIsConstant) {
  EXPECT_EQ(EasingCurve{}.Evaluate(0.5f), 0.0f);
  EasingCurve single;
  single.AddKey({2.0f, 7.0f, 3.0f, -3.0f});
  for (float t : {-10.0f, 2.0f, 10.0f}) EXPECT_EQ(single.Evaluate(t), 7.0f);
  EXPECT_EQ(EasingCurve::Linear(1.0f, 4.0f, 1.0f, 9.0f).Keys().size(), 1u);
  EXPECT_EQ(EasingCurve::EaseInOut(1.0f, 4.0f, 1.0f, 9.0f).Evaluate(5.0f), 4.0f);
}

TEST(EasingCurve, LinearPresetIsAStraightLineClampedAtItsEnds) {
  const EasingCurve line = EasingCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
  struct Case {
    float t;
    float value;
  };
  for (const Case c : {Case{-5.0f, 10.0f}, Case{1.0f, 10.0f}, Case{1.5f, 12.5f}, Case{2.0f, 15.0f}, Case{2.9f, 19.5f},
                       Case{3.0f, 20.0f}, Case{50.0f, 20.0f}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(line.Evaluate(c.t), c.value, 1e-4f);
  }
}

TEST(EasingCurve, EaseInOutIsFlatAtTheEndsAndSymmetric) {
  const EasingCurve ease = EasingCurve::EaseInOut(0.0f, 0.0f, 2.0f, 8.0f);
  EXPECT_NEAR(ease.Evaluate(1.0f), 4.0f, 1e-5f);
  EXPECT_NEAR(ease.Evaluate(0.5f), 8.0f * 0.15625f, 1e-5f);  // 3s^2 - 2s^3 at s = 1/4
  EXPECT_NEAR(ease.Evaluate(0.5f) + ease.Evaluate(1.5f), 8.0f, 1e-5f);
  // Flat ends: tiny steps away from a key barely move the value.
  EXPECT_LT(ease.Evaluate(0.01f), 1e-3f);
  EXPECT_GT(ease.Evaluate(1.99f), 8.0f - 1e-3f);
}

TEST(EasingCurve, SegmentUsesLeftOutAndRightInTangentsScaledBySpan) {
  // Tangents that must not be used (left key's in, right key's out) are huge so picking them
  // shows; a span of 2 catches tangents left unscaled.
  EasingCurve curve({{0.0f, 0.0f, 100.0f, 1.0f}, {2.0f, 0.0f, -1.0f, 100.0f}});
  // s = 1/4: h10 = 9/64, h11 = -3/64, tangents times span: 2 and -2.
  EXPECT_NEAR(curve.Evaluate(0.5f), 0.375f, 1e-6f);
  EXPECT_NEAR(curve.Evaluate(1.0f), 0.5f, 1e-6f);
}

TEST(EasingCurve, PicksTheSegmentHoldingT) {
  // Piecewise line 0 -> 10 -> 0 -> 0 with slope tangents, so each segment is exact.
  const EasingCurve tent(
      {{0.0f, 0.0f, 10.0f, 10.0f}, {1.0f, 10.0f, 10.0f, -5.0f}, {3.0f, 0.0f, -5.0f, 0.0f}, {4.0f, 0.0f, 0.0f, 0.0f}});
  struct Case {
    float t;
    float value;
  };
  for (const Case c :
       {Case{0.5f, 5.0f}, Case{1.0f, 10.0f}, Case{2.0f, 5.0f}, Case{2.5f, 2.5f}, Case{3.0f, 0.0f}, Case{3.5f, 0.0f}}) {
    SCOPED_TRACE(c.t);
    EXPECT_NEAR(tent.Evaluate(c.t), c.value, 1e-5f);
  }
}

TEST(EasingCurve, InfiniteTangentHoldsTheLeftValue) {
  const float inf = std::numeric_limits<float>::infinity();
  const EasingCurve steps({{0.0f, 1.0f, 0.0f, inf}, {1.0f, 2.0f, 0.0f, 0.0f}, {2.0f, 3.0f, inf, 0.0f}});
  EXPECT_EQ(steps.Evaluate(0.99f), 1.0f);
  EXPECT_EQ(steps.Evaluate(1.0f), 2.0f);
  EXPECT_EQ(steps.Evaluate(1.5f), 2.0f);
  EXPECT_EQ(steps.Evaluate(2.0f), 3.0f);
}

TEST(EasingCurve, KeysStaySortedAndTimesStayUnique) {
  EasingCurve curve;
  EXPECT_EQ(curve.AddKey({2.0f, 20.0f}), 0);
  EXPECT_EQ(curve.AddKey({0.0f, 0.0f}), 0);
  EXPECT_EQ(curve.AddKey({1.0f, 10.0f}), 1);
  EXPECT_EQ(curve.AddKey({1.0f, 99.0f}), -1);
  EXPECT_EQ(Times(curve), (std::vector<float>{0.0f, 1.0f, 2.0f}));
  EXPECT_EQ(curve.Keys()[1].value, 10.0f);

  const EasingCurve authored({{3.0f, 3.0f}, {1.0f, 1.0f}, {3.0f, 99.0f}, {2.0f, 2.0f}});
  EXPECT_EQ(Times(authored), (std::vector<float>{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(authored.Evaluate(3.0f), 3.0f);  // first of the duplicates kept
}

}  // namespace
}  // namespace yg
