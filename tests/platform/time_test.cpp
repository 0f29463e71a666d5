/*
 * Checks how a frame's duration becomes fixed steps and the time values that components read.
 */
#include <gtest/gtest.h>

#include "platform/engine.h"

namespace yg {
namespace {

struct FixedCounter : Component {
  int steps = 0;
  void OnFixedStep() override { ++steps; }
};

TEST(FrameLoop, FixedStepsFitTheScaledTimeAndCarryTheRemainder) {
  struct Case {
    float dt, scale;
    int frames, expectedSteps;
  };
  // A fixed step is 0.02 seconds. Frames of 0.05 hold two steps and leave 0.01 over, so carrying
  // it gives 10 steps in four frames rather than 8. The 10-second frame is capped and yields only
  // 16.
  for (const Case& c : {Case{0.05f, 1, 4, 10}, Case{0.01f, 1, 10, 5}, Case{0.05f, 0.5f, 4, 5}, Case{0.05f, 0, 4, 0},
                        Case{10.0f, 1, 1, 16}}) {
    SCOPED_TRACE(testing::Message() << "dt " << c.dt << " scale " << c.scale);
    Engine engine;
    engine.GetTime().timeScale = c.scale;
    auto& counter = engine.CreateObject("c").AddComponent<FixedCounter>();
    engine.Run(c.frames, c.dt);
    EXPECT_EQ(counter.steps, c.expectedSteps);
  }
}

TEST(FrameLoop, DeltasAreScaledCappedAndSmoothed) {
  Engine engine;
  Time& t = engine.GetTime();
  t.timeScale = 2;
  engine.Step(0.1f);
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, 0.1f);
  EXPECT_FLOAT_EQ(t.deltaTime, 0.2f);
  EXPECT_FLOAT_EQ(t.smoothDeltaTime, 0.2f);
  // At double speed, 0.02 scaled seconds last 0.01 real ones.
  EXPECT_FLOAT_EQ(t.fixedUnscaledDeltaTime, 0.01f);
  engine.Step(5.0f);
  // The cap applies before scaling, and total time adds the capped value, not 5.
  EXPECT_FLOAT_EQ(t.unscaledDeltaTime, t.maximumDeltaTime);
  EXPECT_GT(t.smoothDeltaTime, 0.2f);
  EXPECT_LT(t.smoothDeltaTime, t.deltaTime);
  EXPECT_EQ(t.frameCount, 2u);
  EXPECT_NEAR(t.unscaledTime, 0.1 + t.maximumDeltaTime, 1e-6);
}

}  // namespace
}  // namespace yg
