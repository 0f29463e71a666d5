// The small shared actions that load a scene, write to the log and clamp vectors.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "foundation/clamp_vector3.h"
#include "foundation/debug_action.h"
#include "foundation/scene_field_action.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

struct ActionsWithEngine : ::testing::Test {
  Engine engine;
  CaptureSink capture;
  // Built from the engine's log and the capture, so it has to be declared after both. Members are
  // destroyed in reverse order, which ends the sink while the two still exist.
  ScopedSink sink{engine.Log(), capture};
};

// --- SceneFieldAction

TEST_F(ActionsWithEngine, SceneFieldActionLoadsItsSceneInPlaceOfTheLoadedOnes) {
  engine.Scenes().AddToBuild("Menu", [](Scene& s) { s.CreateObject("menu"); });
  engine.Scenes().AddToBuild("Forest", [](Scene& s) { s.CreateObject("tree"); });
  // Loads Menu first so that there is a scene to replace; the single scene left at the end shows
  // it was unloaded and not kept beside Forest.
  engine.Scenes().LoadScene("Menu");
  engine.Step(0.25f);
  auto& action = engine.Assets().Create<SceneFieldAction>("toForest");
  EXPECT_FLOAT_EQ(action.ProgressSpeed(), 0.3f);
  action.scene = {"Forest", "Scenes/Forest.scene", 1};
  EXPECT_EQ(action.SceneField().name, "Forest");
  action.Do();
  // The outcome of the load is checked only after a step, which gives the engine a frame to carry
  // it out.
  engine.Step(0.25f);
  ASSERT_EQ(engine.Scenes().SceneCount(), 1);
  EXPECT_EQ(engine.Scenes().GetSceneAt(0).Name(), "Forest");
  EXPECT_NE(engine.Scenes().GetSceneAt(0).Find("tree"), nullptr);
}

TEST_F(ActionsWithEngine, SceneFieldActionWithAnUnknownSceneLogsTheLoadError) {
  auto& action = engine.Assets().Create<SceneFieldAction>("toNowhere");
  action.scene.name = "Nowhere";
  // A bad name does not throw out of Do; it surfaces as an error entry in the log.
  action.Do();
  engine.Step(0.25f);
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "Scene 'Nowhere' couldn't be loaded because it is not in the build list"));
}

// --- DebugAction

TEST_F(ActionsWithEngine, DebugActionLogsAtItsLevelWithItsContext) {
  // Assert and the out-of-range value 5 are silently ignored, while the other levels pass through
  // unchanged. The last flag states whether an entry is expected at all.
  const struct {
    LogLevel level;
    bool withOther;
    bool logs;
  } cases[] = {
      {LogLevel::Error, false, true},    {LogLevel::Error, true, true},    {LogLevel::Assert, false, false},
      {LogLevel::Warning, true, true},   {LogLevel::Info, false, true},    {LogLevel::Exception, true, true},
      {static_cast<LogLevel>(5), false, false},
  };
  auto& other = engine.Assets().Create<SharedValue<std::string>>("other", std::string("hp 3"));
  auto& about = engine.Assets().Create<SharedValue<int>>("about");
  auto& action = engine.Assets().Create<DebugAction>("debug");
  action.message = "reached the boss";
  action.context = &about;
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.level) << (c.withOther ? " with other" : ""));
    // The sink collects across cases, so it is emptied to let each one count its own entries.
    capture.Clear();
    action.logType = c.level;
    action.otherMessage = c.withOther ? &other : nullptr;
    action.Do();
    if (!c.logs) {
      EXPECT_TRUE(capture.entries.empty());
      continue;
    }
    ASSERT_EQ(capture.entries.size(), 1u);
    EXPECT_EQ(capture.entries[0].level, c.level);
    // The other value's text is appended after a separator only when one is set, so a null pointer
    // leaves no dangling bar.
    EXPECT_EQ(capture.entries[0].message, c.withOther ? "reached the boss | hp 3" : "reached the boss");
    EXPECT_EQ(capture.entries[0].context, "about");
  }
}

TEST_F(ActionsWithEngine, DebugActionFormsOfDo) {
  auto& action = engine.Assets().Create<DebugAction>("debug");
  action.logType = LogLevel::Info;
  action.message = "unused";
  EXPECT_EQ(action.OtherMessage(), "");
  // Calls go through the base type, so each overload has to reach DebugAction by virtual dispatch.
  SharedAction& wired = action;
  // The explicit std::string matters: a bare literal would convert to bool ahead of std::string
  // and pick the wrong overload.
  wired.Do(std::string("text"));
  wired.Do(true);
  wired.Do(false);
  wired.Do(3);
  ASSERT_EQ(capture.entries.size(), 4u);
  EXPECT_EQ(capture.entries[0].message, "text");
  EXPECT_EQ(capture.entries[1].message, "Bool testing : true");
  EXPECT_EQ(capture.entries[2].message, "Bool testing : false");
  EXPECT_EQ(capture.entries[3].message, "unused") << "a number logs the authored message";
  EXPECT_EQ(capture.entries[0].context, "") << "no context object";
}

// --- ClampVector3

TEST(ClampVector3, ClampsEachComponentBetweenMinAndMax) {
  ClampVector3 clamp;
  clamp.Min = Vector3(0, 0, 0);
  clamp.Max = Vector3(1, 1, 1);
  EXPECT_TRUE(clamp.IsValid());
  EXPECT_EQ(clamp.Call({2, -1, 0.5f}), Vector3(1, 0, 0.5f));
  // Equal bounds on x and z pin those components to 1 whatever comes in, while y = -3 rises to its
  // lower bound of -2.
  clamp.Min = Vector3(1, -2, 1);
  EXPECT_TRUE(clamp.IsValid()) << "equal bounds are valid";
  EXPECT_EQ(clamp.Call({2, -3, 0}), Vector3(1, -2, 1));
}

TEST(ClampVector3, FailsWhenAMinComponentIsAboveMax) {
  // Each vector breaks the rule on a single axis, so a check that skipped one component would be
  // caught.
  for (const Vector3& min : {Vector3(2, 0, 0), Vector3(0, 2, 0), Vector3(0, 0, 2)}) {
    SCOPED_TRACE(testing::Message() << min.x << " " << min.y << " " << min.z);
    ClampVector3 clamp;
    clamp.Min = min;
    clamp.Max = Vector3(1, 1, 1);
    EXPECT_FALSE(clamp.IsValid());
    try {
      // The input lies within 0 to 1 on every axis, so the error can only come from the bounds.
      clamp.Call({0.5f, 0.5f, 0.5f});
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Min value must be less than or equal to Max value.");
    }
  }
}

TEST_F(ActionsWithEngine, ClampVector3BoundsEverySetOfTheValueItIsAttachedTo) {
  auto& bound = engine.Assets().Create<SharedValue<Vector3>>("max", Vector3(1, 1, 1));
  auto& clamp = engine.Assets().Create<ClampVector3>("clamp");
  // Max refers to a shared value instead of a constant and is read again at each set. Min is left
  // at its default, which acts as zero: y = -1 comes out as 0.
  clamp.Max = &bound;
  auto& position = engine.Assets().Create<SharedValue<Vector3>>("position");
  position.AddTransform(clamp);
  position.SetValue({3, -1, 0.25f});
  EXPECT_EQ(position.Value(), Vector3(1, 0, 0.25f));
  // Lowering the bound afterwards puts x at a minimum of 0 above a maximum of -1. Nothing happens
  // to position until the next set, which throws before the new value is stored.
  bound.SetValue({-1, 1, 1});
  EXPECT_THROW(position.SetValue({0.5f, 0.5f, 0.5f}), std::runtime_error);
  EXPECT_EQ(position.Value(), Vector3(1, 0, 0.25f)) << "a failed set leaves the value";
}

}  // namespace
}  // namespace yg
