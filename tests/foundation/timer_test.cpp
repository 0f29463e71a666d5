/*
 * Drives a timer by hand through Start and Tick and watches its value, its completion state and a
 * callback counter. Start sets the value to 0 and makes the timer run; ticks add up until the end
 * value is reached, where the value is clamped and the callback runs once. A timer that is not
 * running ignores ticks. The callback may start the next period itself, because the state is final
 * before it is called.
 */
#include "foundation/timer.h"

#include <gtest/gtest.h>

#include <vector>

namespace yg {
namespace {

TEST(Timer, ConstructedTimerIsIdleAndIgnoresEveryTick) {
  int calls = 0;
  // A duration given here does not start the timer. It reports complete because it is not running,
  // although the callback has never been called.
  Timer timer(1.0f);
  timer.Assign([&] { ++calls; });
  EXPECT_TRUE(timer.IsComplete());
  for (float amount : {0.5f, 1.0f, 100.0f}) timer.Tick(amount);
  EXPECT_EQ(timer.Value(), 0.0f);
  EXPECT_EQ(calls, 0);
}

struct TickCase {
  const char* name;
  float duration;
  std::vector<float> ticks;
  float value;
  bool complete;
  int calls;
};

TEST(Timer, TickAdvancesCompletesOnceAndClampsAtTheEnd) {
  // The overshoot row adds 0.75 and 0.5 but stops at 1.0, not 1.25. With duration 0 the timer
  // still waits for a tick, even one of 0, before it completes.
  const TickCase cases[] = {
      {"below the end keeps running", 1.0f, {0.25f, 0.5f}, 0.75f, false, 0},
      {"reaching the end exactly completes", 1.0f, {0.5f, 0.5f}, 1.0f, true, 1},
      {"an overshoot stops exactly at the end", 1.0f, {0.75f, 0.5f}, 1.0f, true, 1},
      {"ticks after completion are ignored", 1.0f, {1.0f, 0.25f, 7.0f}, 1.0f, true, 1},
      {"duration 0 completes on a tick of 0", 0.0f, {0.0f}, 0.0f, true, 1},
      {"duration 0 completes on a large tick", 0.0f, {5.0f, 5.0f}, 0.0f, true, 1},
  };
  for (const TickCase& c : cases) {
    SCOPED_TRACE(c.name);
    int calls = 0;
    Timer timer;
    timer.Assign([&] { ++calls; });
    timer.Start(c.duration);
    for (float amount : c.ticks) timer.Tick(amount);
    EXPECT_EQ(timer.Value(), c.value);
    EXPECT_EQ(timer.IsComplete(), c.complete);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(Timer, StateIsFinalBeforeTheCallbackSoItCanStartTheNextPeriod) {
  Timer timer;
  std::vector<float> seen;
  timer.Assign([&] {
    seen.push_back(timer.Value());
    EXPECT_TRUE(timer.IsComplete());
    timer.Start(2.0f);
  });
  timer.Start(1.0f);
  // The extra 0.5 beyond the end is dropped and not carried over, so the restarted period begins
  // at 0.
  timer.Tick(1.5f);
  EXPECT_FALSE(timer.IsComplete()) << "the callback restarted it";
  EXPECT_EQ(timer.Value(), 0.0f);
  EXPECT_EQ(timer.EndValue(), 2.0f);
  timer.Tick(1.0f);
  timer.Tick(1.0f);
  // These are the clamped end values of the two periods, read inside the callback.
  EXPECT_EQ(seen, (std::vector<float>{1.0f, 2.0f}));
}

TEST(Timer, AssignReplacesTheCallbackAndStartKeepsIt) {
  int first = 0;
  int second = 0;
  Timer timer;
  timer.Assign([&] { ++first; });
  timer.Assign([&] { ++second; });
  timer.Start(0.5f);
  timer.Tick(0.25f);
  timer.Start(0.5f);  // restart while running: back to 0
  EXPECT_EQ(timer.Value(), 0.0f);
  // 0.5 has been ticked in total, but the restart discarded the first 0.25, so one more tick is
  // needed.
  timer.Tick(0.25f);
  EXPECT_FALSE(timer.IsComplete());
  timer.Tick(0.25f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST(Timer, CopyCarriesTheWholeStateAndAdvancesIndependently) {
  int calls = 0;
  Timer original;
  original.Assign([&] { ++calls; });
  original.Start(1.0f);
  original.Tick(0.5f);
  // Copied halfway, so another 0.5 completes the copy. Its callback still refers to the same
  // counter, which is why calls rises.
  Timer copy = original;
  copy.Tick(0.5f);
  EXPECT_TRUE(copy.IsComplete());
  EXPECT_EQ(calls, 1) << "the copy keeps the callback";
  EXPECT_FALSE(original.IsComplete());
  EXPECT_EQ(original.Value(), 0.5f);
}

}  // namespace
}  // namespace yg
