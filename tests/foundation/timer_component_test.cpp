/*
 * Runs a countdown component frame by frame and records what its signals publish. While time is
 * left, a frame publishes the whole seconds remaining as number and text, plus the remaining
 * fraction; the frame that reaches the end raises completion instead. Nothing is published before
 * StartTimer. Steps of a quarter second keep the sums exact, so the frame of completion can be
 * predicted.
 */
#include "foundation/timer_component.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Everything a TimerComponent publishes, frame by frame.
struct Published {
  std::vector<float> seconds;
  std::vector<float> fractions;
  std::vector<std::string> texts;
  int completions = 0;

  // The listeners hold the address of this object, so it must stay in place for as long as the
  // timer can signal.
  void Listen(TimerComponent& timer) {
    timer.onTickFloat.AddListener([this](float v) { seconds.push_back(v); });
    timer.onTickFloatClamped.AddListener([this](float v) { fractions.push_back(v); });
    timer.onTickString.AddListener([this](const std::string& v) { texts.push_back(v); });
    timer.onComplete.AddListener([this] { ++completions; });
  }
};

struct TimerComponentTest : ::testing::Test {
  TimerComponent& Make(float time) {
    auto& timer = engine.CreateObject("countdown").AddComponent<TimerComponent>();
    timer.time = time;
    published.Listen(timer);
    return timer;
  }
  Engine engine;
  Published published;
};

TEST_F(TimerComponentTest, PublishesWholeSecondsLeftThenCompletesWithoutATick) {
  TimerComponent& timer = Make(3.0f);
  timer.StartTimer();
  // Eleven frames use 2.75 of the 3 seconds. The time left is rounded down: 2.75 to 2.0 shows 2
  // for four frames, 1.75 to 1.0 shows 1, and 0.75 to 0.25 shows 0.
  engine.Run(11, 0.25f);
  EXPECT_THAT(published.seconds, ElementsAre(2, 2, 2, 2, 1, 1, 1, 1, 0, 0, 0));
  EXPECT_THAT(published.texts, ElementsAre("2", "2", "2", "2", "1", "1", "1", "1", "0", "0", "0"));
  ASSERT_EQ(published.fractions.size(), 11u);
  EXPECT_FLOAT_EQ(published.fractions.front(), 2.75f / 3.0f);
  EXPECT_FLOAT_EQ(published.fractions.back(), 0.25f / 3.0f);
  // A quarter second is still left, but this value is in whole seconds too.
  EXPECT_EQ(timer.TimerValue(), 0.0f);
  EXPECT_EQ(published.completions, 0);

  engine.Step(0.25f);
  EXPECT_EQ(published.completions, 1);
  EXPECT_EQ(published.seconds.size(), 11u) << "no tick values on the frame of completion";
  engine.Run(4, 0.25f);
  EXPECT_EQ(published.completions, 1);
  EXPECT_EQ(published.seconds.size(), 11u);
}

TEST_F(TimerComponentTest, CountsScaledTimeAndIsSilentUntilStarted) {
  TimerComponent& timer = Make(1.0f);
  // Two seconds pass, twice the countdown, to show that it does not run by itself.
  engine.Run(8, 0.25f);
  EXPECT_THAT(published.seconds, IsEmpty());
  EXPECT_EQ(published.completions, 0);

  // At half speed a frame counts 0.125 seconds, so seven frames reach 0.875 and the eighth reaches
  // 1.
  engine.GetTime().timeScale = 0.5f;
  timer.StartTimer();
  engine.Run(7, 0.25f);
  EXPECT_EQ(published.completions, 0);
  engine.Step(0.25f);
  EXPECT_EQ(published.completions, 1);
}

TEST_F(TimerComponentTest, LongCountdownsWriteEveryDigit) {
  // One frame leaves 1000000.75, which rounds down to seven digits; a format limited to six
  // significant digits would write it as 1e+06.
  TimerComponent& timer = Make(1000001.0f);
  timer.StartTimer();
  engine.Step(0.25f);
  EXPECT_THAT(published.texts, ElementsAre("1000000"));
}

TEST_F(TimerComponentTest, ZeroTimeCompletesOnTheNextFrameWithoutPublishingATick) {
  TimerComponent& timer = Make(0.0f);
  timer.StartTimer();
  engine.Step(0.25f);
  EXPECT_EQ(published.completions, 1);
  EXPECT_THAT(published.seconds, IsEmpty());
  EXPECT_THAT(published.fractions, IsEmpty());
  EXPECT_THAT(published.texts, IsEmpty());
}

TEST_F(TimerComponentTest, CopyCompletesIntoItsOwnSignal) {
  TimerComponent& original = Make(0.5f);
  // The original lives through a frame before it is copied. A copied Timer keeps its callback, so
  // the component's copy needs one that leads to its own signal.
  engine.Step(0.25f);
  auto& copy = *engine.Instantiate(original.Owner()).GetComponent<TimerComponent>();
  Published fromCopy;
  fromCopy.Listen(copy);
  copy.StartTimer();
  engine.Run(2, 0.25f);
  EXPECT_EQ(fromCopy.completions, 1);
  EXPECT_EQ(published.completions, 0) << "the copy's timer must not call back into the original";
}

}  // namespace
}  // namespace yg
