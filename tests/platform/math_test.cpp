/*
 * Pins down the numeric rules of the maths library: rounding, angles, smoothing, vectors,
 * quaternions, colours, rectangles and boxes. Many tests run a table of cases through one
 * function, with SCOPED_TRACE naming the failing row. Near and SameRotation compare results within
 * a tolerance and report the difference, while EXPECT_EQ is kept for values that must come out
 * exactly. The tables concentrate on edges such as zero vectors, equal ends, wrapped angles,
 * opposite directions and gimbal lock, so a change in such a convention shows up here first.
 */
#include "platform/math.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <ostream>
#include <unordered_set>

namespace yg {

// Readable failure output for the value types.
void PrintTo(Vector2 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ")"; }
// GoogleTest finds PrintTo by argument-dependent lookup, so these overloads must stay in yg beside
// the types. Inside the unnamed namespace below they would not be found.
void PrintTo(Vector3 v, std::ostream* os) { *os << "(" << v.x << ", " << v.y << ", " << v.z << ")"; }
void PrintTo(Quaternion q, std::ostream* os) { *os << "(" << q.x << ", " << q.y << ", " << q.z << ", " << q.w << ")"; }

namespace {

// Returns an AssertionResult rather than a bool, so a failing EXPECT_TRUE prints both vectors.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tolerance = 1e-5f) {
  if (Vector3::Approximately(actual, expected, tolerance)) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "got (" << actual.x << ", " << actual.y << ", " << actual.z << "), want ("
                                     << expected.x << ", " << expected.y << ", " << expected.z << ")";
}

// Compares by the angle between the rotations, not by component, because q and -q describe the
// same turn and must count as equal.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float maxDegrees = 1e-3f) {
  const float angle = Quaternion::Angle(actual, expected);
  if (angle <= maxDegrees) return testing::AssertionSuccess();
  return testing::AssertionFailure() << "rotations differ by " << angle << " degrees";
}

// ---------------------------------------------------------------------------------------------
// Scalar helpers

TEST(Mathf, RoundingSendsHalvesToEven) {
  struct Case {
    float in;
    float rounded;
  };
  // Ties go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The values 0.49999997 and 8388609
  // rule out the shortcut floor(x + 0.5): in float the addition itself rounds up, giving 1 and
  // 8388610.
  const Case cases[] = {{2.5f, 2.0f},  {3.5f, 4.0f},   {-2.5f, -2.0f},      {-3.5f, -4.0f},
                        {0.5f, 0.0f},  {1.5f, 2.0f},   {-0.5f, 0.0f},       {2.4f, 2.0f},
                        {2.6f, 3.0f},  {-2.6f, -3.0f}, {0.49999997f, 0.0f}, {8388609.0f, 8388609.0f},
                        {1e20f, 1e20f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    // The result for -0.5 may be negative zero, which compares equal to 0.
    EXPECT_EQ(RoundHalfToEven(c.in), c.rounded);
    // Leaves out 1e20, because casting a float beyond the range of int is undefined behaviour and
    // the expected value could not be computed this way.
    if (std::fabs(c.rounded) < 1e9f) {
      EXPECT_EQ(RoundToInt(c.in), static_cast<int>(c.rounded));
    }
  }
}

TEST(Mathf, IntConversionsFloorCeilAndSaturate) {
  struct Case {
    float in;
    int floor;
    int ceil;
    int round;
  };
  // Negative values separate the three functions: -1.5 floors to -2, ceils to -1 and rounds to the
  // even -2. Values of 3e9 in size do not fit an int and stick at its limits, and NaN becomes 0.
  const Case cases[] = {{1.5f, 1, 2, 2},
                        {-1.5f, -2, -1, -2},
                        {-0.25f, -1, 0, 0},
                        {7.0f, 7, 7, 7},
                        {3e9f, INT_MAX, INT_MAX, INT_MAX},
                        {-3e9f, INT_MIN, INT_MIN, INT_MIN},
                        {std::nanf(""), 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(FloorToInt(c.in), c.floor);
    EXPECT_EQ(CeilToInt(c.in), c.ceil);
    EXPECT_EQ(RoundToInt(c.in), c.round);
  }
}

TEST(Mathf, ApproximatelyIsRelativeWithATinyFloor) {
  struct Case {
    float a;
    float b;
    bool equal;
  };
  // The tolerance grows with the operands: a gap of 0.5 is equal at a million, while 0.00001 is
  // too much at 1. Near zero a relative tolerance would shrink to nothing, so a tiny floor lets
  // 1e-44 equal 0 but not 1e-30.
  const Case cases[] = {{1.0f, 1.0f + 1e-7f, true}, {1.0f, 1.00001f, false}, {1e6f, 1e6f + 0.5f, true},
                        {1e6f, 1e6f + 2.0f, false}, {0.0f, 0.0f, true},      {0.0f, 1e-44f, true},
                        {0.0f, 1e-30f, false},      {-1.0f, 1.0f, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.a << " vs " << c.b);
    EXPECT_EQ(Approximately(c.a, c.b), c.equal);
    // Swapping the arguments must not change the answer.
    EXPECT_EQ(Approximately(c.b, c.a), c.equal);
  }
}

TEST(Mathf, InverseLerpIsClampedAndZeroForEqualEnds) {
  EXPECT_FLOAT_EQ(InverseLerp(10.0f, 20.0f, 15.0f), 0.5f);
  // The ends may be in falling order: (12.5 - 20) / (10 - 20) = 0.75.
  EXPECT_FLOAT_EQ(InverseLerp(20.0f, 10.0f, 12.5f), 0.75f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, 30.0f), 1.0f);
  EXPECT_EQ(InverseLerp(10.0f, 20.0f, -5.0f), 0.0f);
  // Equal ends would mean dividing by zero, and the agreed result is 0.
  EXPECT_EQ(InverseLerp(3.0f, 3.0f, 3.0f), 0.0f);
  EXPECT_EQ(Lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(LerpUnclamped(0.0f, 10.0f, 2.0f), 20.0f);
}

TEST(Mathf, AngleHelpersTakeTheShortWayRound) {
  struct Case {
    float current;
    float target;
    float delta;
  };
  // The result lies above -180 and up to 180 inclusive, so a half turn comes out as +180 whichever
  // way it is written. Whole turns drop out: 720 to 30 is just 30.
  const Case cases[] = {{0.0f, 350.0f, -10.0f},  {350.0f, 10.0f, 20.0f}, {0.0f, 180.0f, 180.0f},
                        {0.0f, -180.0f, 180.0f}, {720.0f, 30.0f, 30.0f}, {-90.0f, 90.0f, 180.0f},
                        {45.0f, 45.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.current << " -> " << c.target);
    EXPECT_NEAR(DeltaAngle(c.current, c.target), c.delta, 1e-4f);
  }
  // Halfway from 350 to 10 is north, which may be returned as 0 or 360. Measuring with DeltaAngle
  // accepts both.
  EXPECT_NEAR(DeltaAngle(LerpAngle(350.0f, 10.0f, 0.5f), 0.0f), 0.0f, 1e-4f);
  // The short way from 350 to 10 is 20 degrees upward, so a step of 5 gives 355. A step of 50 must
  // stop at the target, as the next line checks.
  EXPECT_NEAR(MoveTowardsAngle(350.0f, 10.0f, 5.0f), 355.0f, 1e-4f);
  EXPECT_NEAR(DeltaAngle(MoveTowardsAngle(350.0f, 10.0f, 50.0f), 10.0f), 0.0f, 1e-4f);
}

TEST(Mathf, MoveTowardsNeverPassesTarget) {
  EXPECT_EQ(MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(MoveTowards(0.0f, -10.0f, 3.0f), -3.0f);
  EXPECT_EQ(MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  // Repeat wraps negative input up into the range, so -1 becomes 359 rather than staying negative
  // as fmod would leave it.
  EXPECT_EQ(Repeat(-1.0f, 360.0f), 359.0f);
  // The value climbs to 2 and then comes back, so 3 lands on 1.
  EXPECT_EQ(PingPong(3.0f, 2.0f), 1.0f);
}

// Frames of SmoothDamp from `from` toward `to`; fails on any step beyond the target.
TEST(SmoothDamp, ConvergesWithoutOvershoot) {
  // The 5 s step is far longer than the 0.3 s smoothing time, which is where a plain integration
  // step would shoot past the target.
  for (float dt : {1.0f / 60.0f, 0.1f, 5.0f}) {
    SCOPED_TRACE(dt);
    float x = 0.0f;
    float velocity = 0.0f;
    float previous = x;
    for (int frame = 0; frame < 600; ++frame) {
      // The velocity is both input and output. The same variable must be passed on each frame, or
      // the motion would start from rest every time.
      x = SmoothDamp(x, 10.0f, velocity, 0.3f, kInfinity, dt);
      ASSERT_LE(x, 10.0f);
      // The value must also never move back, so an overshoot followed by a correction cannot slip
      // through.
      ASSERT_GE(x, previous);
      previous = x;
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
    EXPECT_NEAR(velocity, 0.0f, 1e-2f);
  }
}

TEST(SmoothDamp, MaxSpeedLimitsTravel) {
  float x = 0.0f;
  float velocity = 0.0f;
  const float dt = 1.0f / 60.0f;
  for (int frame = 0; frame < 60; ++frame) {
    const float before = x;
    x = SmoothDamp(x, 100.0f, velocity, 0.5f, 2.0f, dt);
    // At 2 units per second a frame may cover 2 * dt, with one percent allowed for float rounding.
    ASSERT_LE(x - before, 2.0f * dt * 1.01f);
  }
  // The cap allows at most about 2 units in this one second, so passing 1 shows that the limit
  // does not choke the motion.
  EXPECT_GT(x, 1.0f);  // still moving at a useful speed
}

TEST(SmoothDamp, DegenerateTimesStayFinite) {
  struct Case {
    float smoothTime;
    float dt;
  };
  // A smoothing time of zero or below, and a zero time step, could each end up in a divisor. The
  // result must stay finite and between the start at 2 and the target at 5.
  for (const Case c : {Case{0.0f, 1.0f / 60.0f}, Case{-1.0f, 1.0f / 60.0f}, Case{0.3f, 0.0f}}) {
    SCOPED_TRACE(testing::Message() << c.smoothTime << " / " << c.dt);
    float velocity = 0.0f;
    const float x = SmoothDamp(2.0f, 5.0f, velocity, c.smoothTime, kInfinity, c.dt);
    EXPECT_TRUE(std::isfinite(x));
    EXPECT_TRUE(std::isfinite(velocity));
    EXPECT_GE(x, 2.0f);
    EXPECT_LE(x, 5.0f);
  }
  // Already at the target with no time passing: stays put, velocity stays defined.
  float velocity = 0.0f;
  EXPECT_EQ(SmoothDamp(5.0f, 5.0f, velocity, 0.3f, kInfinity, 0.0f), 5.0f);
  EXPECT_EQ(velocity, 0.0f);
}

TEST(SmoothDamp, Vector3FollowsTheLineAndStopsAtTarget) {
  const Vector3 target{3.0f, -4.0f, 12.0f};
  Vector3 p = Vector3::zero;
  Vector3 velocity = Vector3::zero;
  for (int frame = 0; frame < 300; ++frame) {
    p = SmoothDamp(p, target, velocity, 0.2f, kInfinity, 1.0f / 30.0f);
    // The motion starts at the origin, so the target vector is also the direction of travel. The
    // dot product turns positive once p is beyond the target. The target is 13 long, so 1e-3
    // allows less than 0.0001 units of overshoot.
    ASSERT_LE(Vector3::Dot(p - target, target), 1e-3f) << "past the target at frame " << frame;
    // Seen from the origin, a point on the line has the same direction as the target, so an angle
    // above zero means sideways drift.
    ASSERT_NEAR(Vector3::Angle(p, target), 0.0f, 1e-2f) << "left the line at frame " << frame;
  }
  EXPECT_TRUE(Near(p, target, 1e-3f));
}

// ---------------------------------------------------------------------------------------------
// Vectors

TEST(Vector3, NormalizedHasUnitLengthOrIsZero) {
  struct Case {
    Vector3 in;
    Vector3 out;
  };
  // Very short vectors count as having no direction: length 1e-6 gives zero, while 2e-5 is still
  // normalised. The cutoff has to stay between these two.
  const Case cases[] = {{{3.0f, 0.0f, 4.0f}, {0.6f, 0.0f, 0.8f}},
                        {{0.0f, -1e3f, 0.0f}, Vector3::down},
                        {Vector3::zero, Vector3::zero},
                        {{1e-6f, 0.0f, 0.0f}, Vector3::zero},
                        {{2e-5f, 0.0f, 0.0f}, Vector3::right}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    EXPECT_TRUE(Near(c.in.Normalized(), c.out));
  }
  EXPECT_EQ(Vector2(1e-6f, 1e-6f).Normalized(), Vector2::zero);
  EXPECT_TRUE(Vector2::Approximately(Vector2(0.0f, 5.0f).Normalized(), Vector2::up));
}

TEST(Vector3, CrossFollowsLeftHandedAxes) {
  EXPECT_EQ(Vector3::Cross(Vector3::right, Vector3::up), Vector3::forward);
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::forward), Vector3::right);
  EXPECT_EQ(Vector3::Cross(Vector3::forward, Vector3::right), Vector3::up);
  // Swapping the operands flips the sign, so the order matters to callers who build axes this way.
  EXPECT_EQ(Vector3::Cross(Vector3::up, Vector3::right), Vector3::back);
}

TEST(Vector3, AnglesAreInDegrees) {
  struct Case {
    Vector3 from;
    Vector3 to;
    float angle;
  };
  // A zero vector has no direction and gives angle 0. In the last row the cosine of 0.001 degrees
  // rounds to 1 in float, so a method based on acos of the dot product would return 0 and miss the
  // tolerance.
  const Case cases[] = {{Vector3::right, Vector3::up, 90.0f},
                        {Vector3::right, Vector3::left, 180.0f},
                        {Vector3::right, {5.0f, 0.0f, 0.0f}, 0.0f},
                        {Vector3::right, {1.0f, 1.0f, 0.0f}, 45.0f},
                        {Vector3::zero, Vector3::up, 0.0f},
                        {Vector3::forward, {std::sin(0.001f * kDeg2Rad), 0.0f, std::cos(0.001f * kDeg2Rad)}, 0.001f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.to));
    EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-4f);
  }
  // Turning forward to right about up is a positive (clockwise from above) turn.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::right, Vector3::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::up), -90.0f, 1e-4f);
  // Looking along the opposite axis reverses the sense of the turn, so the -90 above becomes 90.
  EXPECT_NEAR(Vector3::SignedAngle(Vector3::forward, Vector3::left, Vector3::down), 90.0f, 1e-4f);
  // 2D: counter-clockwise from +x toward +y is positive.
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::right, Vector2::up), 90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::SignedAngle(Vector2::up, Vector2::right), -90.0f, 1e-4f);
  EXPECT_NEAR(Vector2::Angle(Vector2::up, Vector2::right), 90.0f, 1e-4f);
}

TEST(Vector3, MoveTowardsStepsAtMostMaxDistance) {
  struct Case {
    Vector3 current;
    Vector3 target;
    float maxDelta;
    Vector3 result;
  };
  // In the third row the distance is 5, so a step of 2.5 goes halfway, to (1.5, 2, 0). Equal
  // points must not lead to a division by a zero distance. A negative step moves away from the
  // target, as the last row requires.
  const Case cases[] = {{Vector3::zero, {0.0f, 0.0f, 10.0f}, 3.0f, {0.0f, 0.0f, 3.0f}},
                        {Vector3::zero, {3.0f, 4.0f, 0.0f}, 10.0f, {3.0f, 4.0f, 0.0f}},
                        {Vector3::zero, {3.0f, 4.0f, 0.0f}, 2.5f, {1.5f, 2.0f, 0.0f}},
                        {Vector3::one, Vector3::one, 1.0f, Vector3::one},
                        {Vector3::zero, Vector3::forward, -1.0f, Vector3::back}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.target));
    EXPECT_TRUE(Near(Vector3::MoveTowards(c.current, c.target, c.maxDelta), c.result));
  }
}

TEST(Vector3, ClampMagnitudeAndLerpLimits) {
  // The length is 10, so clamping to 5 halves each component.
  EXPECT_TRUE(Near(Vector3::ClampMagnitude({0.0f, 6.0f, 8.0f}, 5.0f), {0.0f, 3.0f, 4.0f}));
  // A vector exactly at the limit must come back unchanged, hence the exact comparison.
  EXPECT_EQ(Vector3::ClampMagnitude({0.0f, 3.0f, 4.0f}, 5.0f), Vector3(0.0f, 3.0f, 4.0f));
  const Vector3 a{0.0f, 0.0f, 0.0f};
  const Vector3 b{2.0f, 4.0f, -6.0f};
  EXPECT_EQ(Vector3::Lerp(a, b, 0.5f), Vector3(1.0f, 2.0f, -3.0f));
  EXPECT_EQ(Vector3::Lerp(a, b, 1.5f), b);
  EXPECT_EQ(Vector3::Lerp(a, b, -1.0f), a);
  // Without clamping, t = 1.5 goes half a length beyond b.
  EXPECT_EQ(Vector3::LerpUnclamped(a, b, 1.5f), Vector3(3.0f, 6.0f, -9.0f));
}

TEST(Vector3, ProjectionSplitsAlongAndAcrossNormal) {
  const Vector3 v{3.0f, 5.0f, -2.0f};
  const Vector3 normal{0.0f, 2.0f, 0.0f};  // need not be unit length
  // The division by the normal's squared length makes any scale work: the dot product is 10, 10 /
  // 4 = 2.5, and 2.5 times the normal gives a y of 5.
  EXPECT_TRUE(Near(Vector3::Project(v, normal), {0.0f, 5.0f, 0.0f}));
  EXPECT_TRUE(Near(Vector3::ProjectOnPlane(v, normal), {3.0f, 0.0f, -2.0f}));
  // A zero normal would divide by zero; the result is the zero vector instead.
  EXPECT_EQ(Vector3::Project(v, Vector3::zero), Vector3::zero);
  EXPECT_TRUE(Near(Vector3::Reflect({1.0f, -1.0f, 0.0f}, Vector3::up), {1.0f, 1.0f, 0.0f}));
}

TEST(Vector3Int, HashSpreadsNeighbouringCells) {
  std::unordered_set<std::size_t> hashes;
  std::unordered_set<Vector3Int> cells;
  for (int x = -2; x <= 2; ++x)
    for (int y = -2; y <= 2; ++y)
      for (int z = -2; z <= 2; ++z) {
        hashes.insert(std::hash<Vector3Int>{}({x, y, z}));
        cells.insert({x, y, z});
      }
  // Five values on each of three axes make 125 cells. Collisions are legal for a hash, so this
  // checks quality: cells around the origin, with mixed signs, must all hash differently. The next
  // line checks equality and would hold even with collisions.
  EXPECT_EQ(hashes.size(), 125u);
  EXPECT_EQ(cells.size(), 125u);
  // A hash that merely combined the components symmetrically would give (1, 2) and (2, 1) the same
  // value.
  EXPECT_NE(std::hash<Vector2Int>{}({1, 2}), std::hash<Vector2Int>{}({2, 1}));
}

TEST(Vector2Int, FromFloatVectorsRoundsPerComponent) {
  // Floor goes down rather than toward zero, so -0.5 lands in cell -1.
  EXPECT_EQ(Vector2Int::FloorToInt({-0.5f, 1.5f}), Vector2Int(-1, 1));
  EXPECT_EQ(Vector2Int::CeilToInt({-0.5f, 1.5f}), Vector2Int(0, 2));
  // Halves go to the even neighbour here too: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(Vector2Int::RoundToInt({2.5f, 3.5f}), Vector2Int(2, 4));
  EXPECT_EQ(Vector3Int::RoundToInt({-2.5f, 0.6f, 7.0f}), Vector3Int(-2, 1, 7));
  // Integer division truncates toward zero, so -7 / 2 is -3, not the -4 that flooring would give.
  // Code that maps positions to cells must not mix up the two.
  EXPECT_EQ(Vector2Int(-7, 7) / 2, Vector2Int(-3, 3));
  EXPECT_EQ(Vector3Int::Clamp({-5, 5, 1}, Vector3Int::zero, {3, 3, 3}), Vector3Int(0, 3, 1));
}

// ---------------------------------------------------------------------------------------------
// Quaternions

TEST(Quaternion, EulerTurnsAxesTheEngineWay) {
  struct Case {
    Vector3 euler;
    Vector3 in;
    Vector3 out;
  };
  const Case cases[] = {
      {{0.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::right},  // yaw right
      {{90.0f, 0.0f, 0.0f}, Vector3::forward, Vector3::down},   // pitch down
      {{0.0f, 0.0f, 90.0f}, Vector3::right, Vector3::up},       // roll
      // Order: z, then x, then y. Pitch then yaw: forward pitches down, the yaw keeps it down.
      {{90.0f, 90.0f, 0.0f}, Vector3::forward, Vector3::down},
      // Roll then pitch: right rolls to up, the pitch tips up to forward.
      {{90.0f, 0.0f, 90.0f}, Vector3::right, Vector3::forward},
      {{0.0f, 180.0f, 0.0f}, Vector3::forward, Vector3::back},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.euler));
    // Each row turns one axis by the Euler rotation. The rows with two angles fix the order of the
    // turns, as another order would send the axis elsewhere.
    EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.in, c.out));
  }
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(90.0f, Vector3::up), Quaternion::Euler(0.0f, 90.0f, 0.0f)));
  // The axis is normalised first, so its length of 7 does not affect the angle.
  EXPECT_TRUE(SameRotation(Quaternion::AngleAxis(30.0f, {0.0f, 0.0f, 7.0f}), Quaternion::Euler(0.0f, 0.0f, 30.0f)));
  // A zero axis gives no direction to turn about, and the result is exactly the identity.
  EXPECT_EQ(Quaternion::AngleAxis(45.0f, Vector3::zero), Quaternion::Identity());
}

TEST(Quaternion, EulerAnglesRoundTrip) {
  struct Case {
    Vector3 in;
    Vector3 out;  // canonical form: each in [0, 360), pitch within +-90
  };
  // A pitch beyond 90 has an equivalent form within the range: 120 is written as 60 with yaw and
  // roll each turned by 180. Negative angles wrap, so -30 reads 330. At a pitch of 90 either way,
  // yaw and roll turn about the same line, and these rows expect the whole turn in yaw.
  const Case cases[] = {{{30.0f, 45.0f, 60.0f}, {30.0f, 45.0f, 60.0f}},
                        {{0.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                        {{10.0f, 200.0f, 350.0f}, {10.0f, 200.0f, 350.0f}},
                        {{-30.0f, -90.0f, 0.0f}, {330.0f, 270.0f, 0.0f}},
                        {{80.0f, 170.0f, 5.0f}, {80.0f, 170.0f, 5.0f}},
                        {{0.0f, 360.0f, 0.0f}, {0.0f, 0.0f, 0.0f}},
                        {{120.0f, 0.0f, 0.0f}, {60.0f, 180.0f, 180.0f}},
                        {{90.0f, 30.0f, 0.0f}, {90.0f, 30.0f, 0.0f}},     // straight down
                        {{-90.0f, 30.0f, 0.0f}, {270.0f, 30.0f, 0.0f}}};  // straight up
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.in));
    const Quaternion q = Quaternion::Euler(c.in);
    const Vector3 e = q.EulerAngles();
    for (float angle : {e.x, e.y, e.z}) {
      EXPECT_GE(angle, 0.0f);
      EXPECT_LT(angle, 360.0f);
    }
    // Comparing through DeltaAngle lets 359.999 match 0. The loop above checks the range
    // separately.
    EXPECT_NEAR(DeltaAngle(e.x, c.out.x), 0.0f, 1e-2f);
    EXPECT_NEAR(DeltaAngle(e.y, c.out.y), 0.0f, 1e-2f);
    EXPECT_NEAR(DeltaAngle(e.z, c.out.z), 0.0f, 1e-2f);
    // Also checks that the angles read back rebuild the rotation, whichever way it was split into
    // them.
    EXPECT_TRUE(SameRotation(Quaternion::Euler(e), q, 1e-2f));
  }
}

TEST(Quaternion, EulerAnglesNearStraightDownKeepTheRotation) {
  // Pitches either side of the gimbal snap; yaw and roll must still describe the same turn.
  for (float pitch : {89.9f, 89.999f, 89.9999f, 90.0f, 90.0001f, 90.01f, -89.99f}) {
    SCOPED_TRACE(pitch);
    // The roll of 25 is deliberate: near vertical it can be merged into the yaw, so the angles
    // read back may differ from the input. Only the rebuilt rotation is compared.
    const Quaternion q = Quaternion::Euler(pitch, 40.0f, 25.0f);
    EXPECT_TRUE(SameRotation(Quaternion::Euler(q.EulerAngles()), q, 2e-2f));
  }
}

TEST(Quaternion, ComposeAndInverse) {
  const Quaternion a = Quaternion::Euler(10.0f, 70.0f, -20.0f);
  const Quaternion b = Quaternion::Euler(-45.0f, 5.0f, 100.0f);
  const Vector3 v{1.0f, 2.0f, 3.0f};
  EXPECT_TRUE(Near((a * b) * v, a * (b * v), 1e-4f));  // right operand applies first
  EXPECT_TRUE(Near(Quaternion::Inverse(a) * (a * v), v, 1e-4f));
  EXPECT_TRUE(SameRotation(a * Quaternion::Inverse(a), Quaternion::Identity()));
  EXPECT_EQ(Quaternion{}, Quaternion::Identity());
  EXPECT_EQ(Quaternion::Identity() * v, v);
}

TEST(Quaternion, LookRotationFacesTheDirection) {
  const Vector3 directions[] = {Vector3::right,      Vector3::back, {1.0f, 1.0f, 1.0f},
                                {0.0f, -2.0f, 5.0f}, Vector3::up,   Vector3::down};
  for (const Vector3 dir : directions) {
    SCOPED_TRACE(testing::PrintToString(dir));
    const Quaternion q = Quaternion::LookRotation(dir);
    // The dot product of a quaternion with itself is its squared length, so this checks that the
    // result is a unit quaternion.
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * Vector3::forward, dir.Normalized()));
    // Looking straight up or down leaves no defined level for the right axis, so the roll checks
    // cover just the other directions.
    if (std::fabs(dir.Normalized().y) < 0.99f) {
      EXPECT_NEAR((q * Vector3::right).y, 0.0f, 1e-5f) << "rolled: right should stay level";
      EXPECT_GT((q * Vector3::up).y, 0.0f) << "upside down";
    }
  }
  // The second argument chooses the roll: with forward unchanged, the object's up turns to face
  // right.
  EXPECT_TRUE(Near(Quaternion::LookRotation(Vector3::forward, Vector3::right) * Vector3::up, Vector3::right));
  EXPECT_EQ(Quaternion::LookRotation(Vector3::zero), Quaternion::Identity());
}

TEST(Quaternion, FromToRotationTurnsOneDirectionOntoAnother) {
  struct Case {
    Vector3 from;
    Vector3 to;
  };
  // Opposite directions have a zero cross product and many possible axes, so the checks below ask
  // where the vector lands and do not fix an axis. The last row uses lengths other than 1.
  const Case cases[] = {{Vector3::forward, Vector3::right},
                        {Vector3::up, Vector3::down},
                        {Vector3::right, Vector3::left},
                        {Vector3::right, Vector3::right},
                        {{2.0f, 0.0f, 0.0f}, {0.0f, 3.0f, 3.0f}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.from) + " -> " + testing::PrintToString(c.to));
    const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
    EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f);
    EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized()));
    // The turn must be no larger than the angle between the directions, which rules out extra
    // twist about the target.
    EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), q), Vector3::Angle(c.from, c.to), 1e-3f);
  }
  EXPECT_EQ(Quaternion::FromToRotation(Vector3::zero, Vector3::up), Quaternion::Identity());
}

TEST(Quaternion, AngleBetweenRotations) {
  const Quaternion yaw10 = Quaternion::Euler(0.0f, 10.0f, 0.0f);
  // Negating all four components gives the same rotation, so the angle to the original must be 0.
  const Quaternion negated{-yaw10.x, -yaw10.y, -yaw10.z, -yaw10.w};
  struct Case {
    Quaternion a;
    Quaternion b;
    float degrees;
  };
  // Yaws of 10 and 350 are 20 apart, not 340. In the last row the dot product rounds to 1 in
  // float, so taking its acos would give 0 instead of 0.01 degrees.
  const Case cases[] = {{Quaternion::Identity(), Quaternion::Euler(0.0f, 90.0f, 0.0f), 90.0f},
                        {yaw10, Quaternion::Euler(0.0f, 350.0f, 0.0f), 20.0f},
                        {yaw10, negated, 0.0f},
                        {Quaternion::Identity(), Quaternion::AngleAxis(180.0f, Vector3::up), 180.0f},
                        {Quaternion::Identity(), Quaternion::AngleAxis(0.01f, Vector3::right), 0.01f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.degrees, 1e-3f);
  }
}

TEST(Quaternion, BlendsTakeTheShortArc) {
  const Quaternion from = Quaternion::Euler(0.0f, 350.0f, 0.0f);
  const Quaternion to = Quaternion::Euler(0.0f, 10.0f, 0.0f);
  const Quaternion toFlipped{-to.x, -to.y, -to.z, -to.w};
  // One of the two signs gives a negative dot product with the start. Blending it without flipping
  // the sign would take the long way round, through 180 instead of 0.
  for (const Quaternion target : {to, toFlipped}) {
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(from, target, 0.5f), Quaternion::Identity()));
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(from, target, 0.5f), Quaternion::Identity()));
  }
  const Quaternion right = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  // A quarter of the 90 degree turn is 22.5.
  EXPECT_NEAR(Quaternion::Angle(Quaternion::Identity(), Quaternion::Slerp(Quaternion::Identity(), right, 0.25f)), 22.5f,
              1e-3f);
  EXPECT_TRUE(SameRotation(Quaternion::Slerp(Quaternion::Identity(), right, 2.0f), right));
  // Without clamping, t = 2 continues at the same rate, so 90 degrees become 180. The clamped call
  // above stops at the end.
  EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(Quaternion::Identity(), right, 2.0f),
                           Quaternion::Euler(0.0f, 180.0f, 0.0f)));
  EXPECT_TRUE(SameRotation(Quaternion::Lerp(Quaternion::Identity(), right, -1.0f), Quaternion::Identity()));
}

TEST(Quaternion, RotateTowardsStepsByAtMostMaxDegrees) {
  const Quaternion from = Quaternion::Identity();
  const Quaternion to = Quaternion::Euler(0.0f, 90.0f, 0.0f);
  // Takes 30 of the 90 degrees and leaves 60, so the step lies on the direct path between the two.
  const Quaternion step = Quaternion::RotateTowards(from, to, 30.0f);
  EXPECT_NEAR(Quaternion::Angle(from, step), 30.0f, 1e-3f);
  EXPECT_NEAR(Quaternion::Angle(step, to), 60.0f, 1e-3f);
  // A step longer than the remaining angle returns the target itself, so a caller that repeats the
  // call ends on it without residue.
  EXPECT_EQ(Quaternion::RotateTowards(from, to, 200.0f), to);
  // With no angle left there is nothing to divide the step by, and the target must still come back
  // exactly.
  EXPECT_EQ(Quaternion::RotateTowards(to, to, 5.0f), to);
}

// ---------------------------------------------------------------------------------------------
// Colour, rectangles and boxes

TEST(Color, DefaultsOpaqueAndLerpsEveryChannel) {
  // A default colour is black with alpha 1, and three components leave alpha at 1 too.
  EXPECT_EQ(Color{}, Color::black);
  EXPECT_EQ((Color{1.0f, 0.0f, 0.0f}), Color::red);
  EXPECT_EQ(Color::Lerp(Color::black, Color::white, 0.5f), Color::gray);
  // Alpha is blended like the other channels, so halfway from clear it is 0.5.
  EXPECT_EQ(Color::Lerp(Color::clear, Color::white, 0.5f), (Color{0.5f, 0.5f, 0.5f, 0.5f}));
  EXPECT_EQ(Color::Lerp(Color::red, Color::blue, 3.0f), Color::blue);
  EXPECT_EQ(Color::white.WithAlpha(0.0f), (Color{1.0f, 1.0f, 1.0f, 0.0f}));
}

TEST(Rect, ContainsIsHalfOpenAndOverlapsNeedsArea) {
  // The four values are x, y, width and height, so the far corner is (10 + 30, 20 + 40) = (40,
  // 60).
  const Rect r{10.0f, 20.0f, 30.0f, 40.0f};
  EXPECT_EQ(r.Max(), Vector2(40.0f, 60.0f));
  EXPECT_EQ(r.Center(), Vector2(25.0f, 40.0f));
  EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);
  struct PointCase {
    Vector2 p;
    bool inside;
  };
  // The lower edges belong to the rectangle and the upper ones do not: (10, 20) is inside, x = 40
  // or y = 60 is outside. Rectangles laid side by side thus never both claim a point on their
  // shared edge.
  for (const PointCase c :
       {PointCase{{10.0f, 20.0f}, true}, PointCase{{25.0f, 40.0f}, true}, PointCase{{40.0f, 30.0f}, false},
        PointCase{{20.0f, 60.0f}, false}, PointCase{{9.99f, 30.0f}, false}}) {
    SCOPED_TRACE(testing::PrintToString(c.p));
    EXPECT_EQ(r.Contains(c.p), c.inside);
  }
  struct RectCase {
    Rect other;
    bool overlaps;
  };
  for (const RectCase c : {RectCase{{40.0f, 20.0f, 5.0f, 5.0f}, false},   // touches the right edge
                           RectCase{{39.0f, 59.0f, 5.0f, 5.0f}, true},    // corner overlap
                           RectCase{{15.0f, 25.0f, 1.0f, 1.0f}, true},    // inside
                           RectCase{{0.0f, 0.0f, 100.0f, 100.0f}, true},  // around
                           RectCase{{0.0f, 0.0f, 5.0f, 5.0f}, false}}) {
    SCOPED_TRACE(testing::Message() << c.other.x << "," << c.other.y);
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
    // Overlap must not depend on which rectangle asks.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
  }
}

TEST(Bounds, EncapsulateGrowsJustEnough) {
  // Starts from a box of zero size at (1, 1, 1), so the bounds grow from a real point and do not
  // take in the origin by accident.
  Bounds b = Bounds::FromCenterExtents({1.0f, 1.0f, 1.0f}, Vector3::zero);
  b.Encapsulate(Vector3{3.0f, -1.0f, 1.0f});
  b.Encapsulate(Vector3{2.0f, 0.0f, 0.0f});  // already inside in x and y
  EXPECT_EQ(b.Min(), Vector3(1.0f, -1.0f, 0.0f));
  EXPECT_EQ(b.Max(), Vector3(3.0f, 1.0f, 1.0f));
  // This box spans (-1, -1, 4) to (1, 1, 6), so it lowers the minimum x to -1 and raises the
  // maximum z to 6, leaving y alone.
  b.Encapsulate(Bounds::FromCenterSize({0.0f, 0.0f, 5.0f}, {2.0f, 2.0f, 2.0f}));
  EXPECT_EQ(b.Min(), Vector3(-1.0f, -1.0f, 0.0f));
  EXPECT_EQ(b.Max(), Vector3(3.0f, 1.0f, 6.0f));
  EXPECT_EQ(b.Size(), Vector3(4.0f, 2.0f, 6.0f));
}

TEST(Bounds, PointAndBoxQueriesIncludeFaces) {
  const Bounds box = Bounds::FromMinMax({0.0f, 0.0f, 0.0f}, {2.0f, 2.0f, 2.0f});
  struct Case {
    Vector3 p;
    bool inside;
    Vector3 closest;
    float sqrDistance;
  };
  // The squared distance adds up the gap on each axis: off one face it is 3 * 3 = 9, off the
  // corner 1 + 1 + 4 = 6. Points inside or on the surface are their own closest point at distance
  // 0.
  const Case cases[] = {{{1.0f, 1.0f, 1.0f}, true, {1.0f, 1.0f, 1.0f}, 0.0f},
                        {{2.0f, 1.0f, 0.0f}, true, {2.0f, 1.0f, 0.0f}, 0.0f},      // on an edge
                        {{5.0f, 1.0f, 1.0f}, false, {2.0f, 1.0f, 1.0f}, 9.0f},     // off one face
                        {{-1.0f, 3.0f, -2.0f}, false, {0.0f, 2.0f, 0.0f}, 6.0f}};  // off a corner
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.p));
    EXPECT_EQ(box.Contains(c.p), c.inside);
    EXPECT_EQ(box.ClosestPoint(c.p), c.closest);
    EXPECT_FLOAT_EQ(box.SqrDistance(c.p), c.sqrDistance);
  }
  // Sharing a face counts as intersecting, unlike Rect::Overlaps, where touching edges do not
  // count.
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({2.0f, 0.0f, 0.0f}, {3.0f, 1.0f, 1.0f})));     // touching
  EXPECT_TRUE(box.Intersects(Bounds::FromMinMax({-1.0f, -1.0f, -1.0f}, {5.0f, 5.0f, 5.0f})));  // around
  // The boxes overlap in x and z but are 0.5 apart in y, and a gap on one axis is enough to
  // separate them.
  EXPECT_FALSE(box.Intersects(Bounds::FromMinMax({0.0f, 2.5f, 0.0f}, {1.0f, 3.0f, 1.0f})));
}

}  // namespace
}  // namespace yg
