/*
 * Checks when coroutines started on a component run, resume and end relative to the frame. A host
 * component writes "late" in every late update, and the routines write to the same list, so the
 * list shows where in a frame each resume falls. StartRoutine runs a routine up to its first wait
 * before it returns; later parts run inside Step or Run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// The pointer has to be set before the first frame, as the late update uses it unchecked.
struct Host : Component {
  static constexpr std::string_view kKindName = "Host";
  std::vector<std::string>* out = nullptr;
  void OnLateFrame() override { out->push_back("late"); }
};

// Members are built in order: the engine before the object made from it, and the list before the
// host that receives its address.
struct RoutineFixture : ::testing::Test {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink{engine.Log(), capture};
  std::vector<std::string> out;
  SceneObject& obj = engine.CreateObject("host");
  Host& host = [this]() -> Host& {
    auto& h = obj.AddComponent<Host>();
    h.out = &out;
    return h;
  }();
  std::string Frame() const { return std::to_string(engine.GetTime().frameCount); }
};

using Routines = RoutineFixture;

// The coroutine keeps references to the list and the engine across its waits, so both must outlive
// it.
Routine WaitSeconds(std::vector<std::string>& out, const Engine& engine, float seconds) {
  out.push_back("start");
  co_await WaitForSeconds(seconds);
  out.push_back("resumed@" + std::to_string(engine.GetTime().frameCount));
}

TEST_F(Routines, RunToTheFirstWaitAtOnceAndResumeAfterScaledSeconds) {
  host.StartRoutine(WaitSeconds(out, engine, 1.0f));
  EXPECT_THAT(out, ElementsAre("start"));
  out.clear();
  engine.Run(4, 0.25f);
  EXPECT_THAT(out, ElementsAre("late", "late", "late", "resumed@4", "late"));
}

TEST_F(Routines, SecondsFollowTheTimeScale) {
  // Each frame adds 0.25 * 0.5 = 0.125 scaled seconds: three frames give 0.375, and the fourth
  // reaches 0.5. The frame number in the text pins the resume to frame 4.
  engine.GetTime().timeScale = 0.5f;
  host.StartRoutine(WaitSeconds(out, engine, 0.5f));
  engine.Run(3, 0.25f);
  EXPECT_EQ(out.back(), "late");
  engine.Step(0.25f);
  EXPECT_THAT(out, ::testing::Contains("resumed@4"));
}

TEST_F(Routines, FrameTimesThatDoNotAddUpExactlyStillEndOnTime) {
  host.StartRoutine(WaitSeconds(out, engine, 1.0f));
  // 0.1f has no exact binary form, so ten of them need not sum to exactly 1. The wait must still
  // end on frame 10, not slip to 11.
  engine.Run(10, 0.1f);
  EXPECT_THAT(out, ::testing::Contains("resumed@10"));
}

Routine Ordering(std::vector<std::string>& out) {
  co_await NextFrame();
  out.push_back("next frame");
  co_await EndOfFrame();
  out.push_back("end of frame");
}

TEST_F(Routines, NextFrameResumesBeforeLateUpdatesAndEndOfFrameAfterThem) {
  host.StartRoutine(Ordering(out));
  engine.Step(0.1f);
  EXPECT_THAT(out, ElementsAre("next frame", "late", "end of frame"));
}

Routine Forever(int& ticks) {
  while (true) {
    ++ticks;
    co_await NextFrame();
  }
}

TEST_F(Routines, StopWhenTheirObjectIsDeactivatedOrDestroyed) {
  int ticks = 0;
  RoutineHandle handle = host.StartRoutine(Forever(ticks));
  engine.Run(2, 0.1f);
  // One tick from the start itself and one for each of the two frames.
  EXPECT_EQ(ticks, 3);
  EXPECT_TRUE(engine.IsRoutineRunning(handle));
  obj.SetActive(false);
  EXPECT_FALSE(engine.IsRoutineRunning(handle));
  obj.SetActive(true);
  engine.Run(2, 0.1f);
  EXPECT_EQ(ticks, 3) << "deactivation stops, it does not pause";

  host.StartRoutine(Forever(ticks));
  // Destroy is deferred: the start made it 4, and the next frame still resumes the routine once,
  // giving 5.
  engine.Destroy(obj);
  engine.Run(2, 0.1f);
  EXPECT_EQ(ticks, 5) << "one resume in the frame of the destroy, none after";
}

TEST_F(Routines, CannotStartOnAnInactiveObject) {
  int ticks = 0;
  obj.SetActive(false);
  EXPECT_FALSE(host.StartRoutine(Forever(ticks)));
  // The body is not entered at all, not even up to its first wait.
  EXPECT_EQ(ticks, 0);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "inactive"));
}

Routine Throws() {
  co_await NextFrame();
  throw std::runtime_error("GetNext() Error");
}

TEST_F(Routines, AThrowingRoutineIsAbandonedAndLogged) {
  RoutineHandle handle = host.StartRoutine(Throws());
  engine.Run(2, 0.1f);
  EXPECT_FALSE(engine.IsRoutineRunning(handle));
  ASSERT_EQ(capture.Count(LogLevel::Error), 1);
  EXPECT_THAT(capture.entries[0].message, ::testing::HasSubstr("GetNext() Error"));
  EXPECT_EQ(capture.entries[0].context, "host");
}

// The handle is assigned only after StartRoutine returns, so the routine must pass one wait before
// reading it. After the stop the body still runs on to its next wait and is never resumed from
// there.
Routine StopsItself(Component& owner, RoutineHandle& self, int& after) {
  co_await NextFrame();
  owner.StopRoutine(self);
  co_await NextFrame();
  ++after;
}

TEST_F(Routines, ARoutineMayStopItself) {
  int after = 0;
  RoutineHandle self;
  self = host.StartRoutine(StopsItself(host, self, after));
  engine.Run(3, 0.1f);
  EXPECT_EQ(after, 0);
  EXPECT_FALSE(engine.IsRoutineRunning(self));
}

Routine Child(std::vector<std::string>& out) {
  co_await WaitForSeconds(0.5f);
  out.push_back("child done");
}
Routine Parent(Component& owner, std::vector<std::string>& out) {
  RoutineHandle child = owner.StartRoutine(Child(out));
  co_await WaitForRoutine(child);
  out.push_back("parent resumed");
}

TEST_F(Routines, WaitForAnotherRoutine) {
  host.StartRoutine(Parent(host, out));
  // The child's 0.5 seconds end in the second frame, and the parent resumes in that same frame,
  // still before the late update.
  engine.Run(2, 0.25f);
  EXPECT_THAT(out, ElementsAre("late", "child done", "parent resumed", "late"));
}

Routine LoadAndReport(Engine& engine, std::vector<std::string>& out) {
  // Additive, because a single load would replace the open scene along with the host running this
  // routine.
  auto op = engine.Scenes().LoadSceneAsync("Level", LoadSceneMode::Additive);
  co_await WaitForOperation(op);
  out.push_back("loaded " + op->GetScene()->Name());
}

TEST_F(Routines, WaitForASceneOperation) {
  engine.Scenes().AddToBuild("Level", nullptr);
  engine.Scenes().SetLoadFrames(3);
  host.StartRoutine(LoadAndReport(engine, out));
  engine.Run(2, 0.1f);
  EXPECT_THAT(out, ElementsAre("late", "late"));
  engine.Step(0.1f);
  EXPECT_EQ(out[2], "loaded Level");
}

}  // namespace
}  // namespace yg
