/*
 * Steps an engine in frames of 0.25 s and counts how often a delay or repeat runs its target. Make
 * builds the target and the timer component on an inactive object, Go activates it, and the frames
 * stepped after that move the timer. Sums of 0.25 are exact in a float, which is why timer values
 * can be compared with plain equality. The repeat tests also depend on the global random
 * generator, so their fixture seeds it before each test.
 */
#include "foundation/delay_action.h"

#include <gtest/gtest.h>

#include "foundation/repeat_action.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

// The action a delay runs: counts its runs.
struct CountingAction : BaseAction {
  static constexpr std::string_view kKindName = "CountingAction";
  int acts = 0;
  void Act() override { ++acts; }
};

struct DelayActionTest : ::testing::Test {
  // A delay (or repeat) and its target on one object, with the authored fields set before
  // the object goes live, as a loaded scene would.
  template <typename T = DelayAction>
  T& Make(float time, bool startOnEnable = true) {
    SceneObject& obj = engine.CreateObject("delay");
    obj.SetActive(false);
    // Each call replaces target, so after a second Make the count of the first object can no
    // longer be read through it.
    target = &obj.AddComponent<CountingAction>();
    auto& delay = obj.AddComponent<T>();
    delay.action = target;
    delay.time = time;
    delay.startOnEnable = startOnEnable;
    return delay;
  }
  void Go(Component& c) { c.Owner().SetActive(true); }

  Engine engine;
  CountingAction* target = nullptr;
};

TEST_F(DelayActionTest, RunsTheActionOnceWhenItsScaledDelayHasPassed) {
  struct Case {
    float time;
    float timeScale;
    int framesBefore;  // frames of 0.25 s that pass without the action
  };
  // At scale 0.5 a frame adds 0.125 s, so 1 s takes eight frames: seven without the action, then
  // the one that runs it. A time of 0.3 s is passed during the second frame, when the timer
  // reaches 0.5 s.
  for (const Case c : {Case{1.0f, 1.0f, 3}, Case{1.0f, 0.5f, 7}, Case{0.0f, 1.0f, 0}, Case{0.3f, 1.0f, 1}}) {
    SCOPED_TRACE(testing::Message() << "time " << c.time << " scale " << c.timeScale);
    engine.GetTime().timeScale = c.timeScale;
    DelayAction& delay = Make(c.time);
    Go(delay);
    engine.Run(c.framesBefore, 0.25f);
    EXPECT_EQ(target->acts, 0);
    engine.Step(0.25f);
    EXPECT_EQ(target->acts, 1);
    engine.Run(8, 0.25f);
    EXPECT_EQ(target->acts, 1) << "a delay runs once per start";
    engine.DestroyImmediate(delay.Owner());
  }
}

TEST_F(DelayActionTest, RestartAndSetTimeStartANewDelayAndActRunsAtOnce) {
  DelayAction& delay = Make(0.5f, /*startOnEnable=*/false);
  Go(delay);
  engine.Run(4, 0.25f);
  EXPECT_EQ(target->acts, 0) << "not started";

  delay.Act();
  EXPECT_EQ(target->acts, 1) << "Act runs without delay";

  delay.SetTime(0.75f);
  delay.Restart();
  // Two frames reach 0.5 s, where the authored time would have ended, so a count that is still 1
  // shows the new 0.75 s in force.
  engine.Run(2, 0.25f);
  EXPECT_EQ(target->acts, 1);
  engine.Step(0.25f);
  EXPECT_EQ(target->acts, 2);
}

TEST_F(DelayActionTest, DisablingPausesAndEnablingRestartsOnlyWithStartOnEnable) {
  for (bool startOnEnable : {true, false}) {
    SCOPED_TRACE(startOnEnable ? "startOnEnable" : "manual start");
    DelayAction& delay = Make(1.0f, startOnEnable);
    Go(delay);
    // The manual case needs this call to start at all; the other has already started and goes back
    // to 0 before any frame has passed.
    delay.Restart();
    engine.Run(3, 0.25f);
    delay.SetEnabled(false);
    engine.Run(8, 0.25f);
    EXPECT_EQ(delay.GetTimer().Value(), 0.75f) << "paused where it was";
    delay.SetEnabled(true);
    engine.Step(0.25f);
    // Restarted from 0, one frame in; or resumed, and so complete.
    EXPECT_EQ(target->acts, startOnEnable ? 0 : 1);
    engine.Run(3, 0.25f);
    EXPECT_EQ(target->acts, 1);
    engine.DestroyImmediate(delay.Owner());
  }
}

TEST_F(DelayActionTest, MissingActionIsReportedAndNothingRuns) {
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  DelayAction& delay = Make(0.25f);
  delay.action = nullptr;
  Go(delay);
  engine.Step(0.25f);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "DelayAction has no action to run"));

  RepeatAction& repeat = Make<RepeatAction>(0.25f);
  repeat.chance = 1.0f;
  engine.DestroyImmediate(*target);  // the target goes away: the handle reads as none
  Go(repeat);
  engine.Run(2, 0.25f);
  // One warning comes from the delay and one from each of the repeat's two periods.
  EXPECT_EQ(capture.Count(LogLevel::Warning), 3);
  EXPECT_TRUE(capture.Contains(LogLevel::Warning, "RepeatAction has no action to run"));
  EXPECT_FALSE(repeat.GetTimer().IsComplete()) << "still re-arming";
}

TEST_F(DelayActionTest, CopyRunsTheCopiedActionThroughItsOwnTimer) {
  DelayAction& original = Make(0.5f);
  SceneObject& copyObject = engine.Instantiate(original.Owner());
  copyObject.SetActive(true);
  auto& copyTarget = *copyObject.GetComponent<CountingAction>();
  engine.Run(2, 0.25f);
  EXPECT_EQ(copyTarget.acts, 1);
  EXPECT_EQ(target->acts, 0) << "the original is inactive and its target belongs to it";
}

struct RepeatActionTest : DelayActionTest {
  void SetUp() override { GlobalRandom().Seed(2024); }
};

TEST_F(RepeatActionTest, ChanceZeroNeverRunsButKeepsReArming) {
  // The chance keeps its default here, so this test also relies on that default being 0.
  RepeatAction& repeat = Make<RepeatAction>(0.5f);
  Go(repeat);
  for (int period = 0; period < 5; ++period) {
    engine.Run(2, 0.25f);
    EXPECT_FALSE(repeat.GetTimer().IsComplete()) << "re-armed at the end of period " << period;
    EXPECT_EQ(repeat.GetTimer().Value(), 0.0f);
  }
  EXPECT_EQ(target->acts, 0);
}

TEST_F(RepeatActionTest, ChanceOneRunsEveryPeriod) {
  RepeatAction& repeat = Make<RepeatAction>(0.5f);
  repeat.chance = 1.0f;
  Go(repeat);
  // Nine frames are 2.25 s: periods end on frames 2, 4, 6 and 8, and the ninth frame falls inside
  // the fifth period.
  engine.Run(9, 0.25f);
  EXPECT_EQ(target->acts, 4);
}

TEST_F(RepeatActionTest, ZeroTimeDrawsOncePerFrameAndRunsWhenTheDrawIsBelowChance) {
  RepeatAction& repeat = Make<RepeatAction>(0.0f);
  repeat.chance = 0.5f;
  // Copied before the first frame, so it yields the same draws as the global generator. The final
  // comparison of the two holds when the engine has drawn as often as the loop below.
  Random expected = GlobalRandom();
  Go(repeat);
  const int frames = 64;
  engine.Run(frames, 0.25f);
  int expectedActs = 0;
  for (int i = 0; i < frames; ++i) expectedActs += expected.Value() < 0.5f;
  EXPECT_EQ(target->acts, expectedActs);
  EXPECT_GT(expectedActs, 0);
  EXPECT_LT(expectedActs, frames);
  EXPECT_TRUE(GlobalRandom() == expected) << "exactly one draw per frame";
}

}  // namespace
}  // namespace yg
