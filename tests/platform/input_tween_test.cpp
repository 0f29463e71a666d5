/*
 * Steps an Engine frame by frame and checks what its input, camera, tween and time-scale parts
 * report. Key events given between two steps show after the next Step, which also advances the
 * tweens and the timed scale changes. The time scale links the last two groups: tweens follow it
 * unless set unscaled, while timed scale changes count real seconds. Each scenario builds its own
 * Engine, so no key, tween or scale carries over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/feedback.h"
#include "platform/tween.h"
#include "tests/platform/ui_fixture.h"

namespace yg {
namespace {

TEST(InputTest, KeysGoDownAreHeldAndGoUpFrameByFrame) {
  Engine engine;
  Input& in = engine.GetInput();
  // Packs down, held and up into one string, so a check covers all three at once: "DH-" is the
  // frame of the press, "-H-" a later frame of holding.
  auto state = [&](KeyCode k) {
    return std::string(in.GetKeyDown(k) ? "D" : "-") + (in.GetKey(k) ? "H" : "-") + (in.GetKeyUp(k) ? "U" : "-");
  };
  in.PressKey(KeyCode::Escape);
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Escape), "DH-");
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Escape), "-H-");
  in.ReleaseKey(KeyCode::Escape);
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Escape), "--U");
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Escape), "---");
  // A tap (a terminal's key press) is down one frame and up the next.
  in.TapKey(KeyCode::Space);
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Space), "DH-");
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::Space), "--U");
  // Press and release in one gap still show as a press.
  in.PressKey(KeyCode::A);
  in.ReleaseKey(KeyCode::A);
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::A), "DH-");
  // The release waits for this frame, so a press shorter than a frame is still seen by code that
  // polls.
  engine.Step(0.02f);
  EXPECT_EQ(state(KeyCode::A), "--U");
}

TEST(InputTest, AxesReadTheirKeys) {
  Engine engine;
  Input& in = engine.GetInput();
  in.PressKey(KeyCode::RightArrow);
  in.PressKey(KeyCode::S);
  engine.Step(0.02f);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 1);
  EXPECT_EQ(in.GetAxisRaw("Vertical"), -1);
  // RightArrow is still held, so the two directions cancel: 1 - 1 = 0.
  in.PressKey(KeyCode::A);
  engine.Step(0.02f);
  EXPECT_EQ(in.GetAxisRaw("Horizontal"), 0);
  // An unknown axis name reads as 0 instead of failing.
  EXPECT_EQ(in.GetAxisRaw("Nope"), 0);
}

TEST(CameraTest, ScreenPointsRaysAndWorldPointsAgree) {
  for (bool ortho : {false, true}) {
    SCOPED_TRACE(ortho ? "orthographic" : "perspective");
    Engine engine;
    engine.GetScreen().width = 1000;
    engine.GetScreen().height = 500;
    SceneObject& o = engine.CreateObject("Camera");
    // Off the origin and turned on two axes, so a position or rotation missing from one direction
    // of the conversion breaks the round trip.
    o.GetTransform().SetPosition({1, 2, -10});
    o.GetTransform().SetEulerAngles({10, 20, 0});
    auto& cam = o.AddComponent<Camera>();
    cam.orthographic = ortho;
    const Vector3 world = cam.ScreenToWorldPoint({250, 400, 7});
    const Vector3 back = cam.WorldToScreenPoint(world);
    EXPECT_NEAR(back.x, 250, 1e-2f);
    EXPECT_NEAR(back.y, 400, 1e-2f);
    EXPECT_NEAR(back.z, 7, 1e-3f);
    const Ray ray = cam.ScreenPointToRay({250, 400, 0});
    // A point further along the ray must land on the pixel the ray was cast through.
    const Vector3 s = cam.WorldToScreenPoint(ray.GetPoint(30));
    EXPECT_NEAR(s.x, 250, 1e-1f);
    EXPECT_NEAR(s.y, 400, 1e-1f);
    // The centre of the screen looks straight ahead.
    const Ray centre = cam.ScreenPointToRay({500, 250, 0});
    EXPECT_TRUE(Vector3::Approximately(centre.direction.Normalized(), o.GetTransform().Forward(), 1e-4f));
    EXPECT_EQ(engine.GetScreen().MainCamera(), &cam);
  }
}

TEST(TweenTest, AFadeEasesToItsEndCompletesAndCanBeStopped) {
  Engine engine;
  auto& group = engine.CreateObject("Panel").AddComponent<CanvasGroup>();
  int done = 0;
  // The fade starts from the group's alpha of 1, so after 0.25 of 0.5 s it stands at 1 - 0.5 =
  // 0.5.
  engine.Tweens().Fade(group, 0, 0.5f, Ease::Linear).OnComplete([&] { ++done; });
  engine.Step(0.25f);
  EXPECT_NEAR(group.Alpha(), 0.5f, 1e-4f);
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
  // Stopped half-way: no completion, the value stays where it was.
  engine.Tweens().Fade(group, 1, 1, Ease::Linear).OnComplete([&] { ++done; });
  engine.Step(0.25f);
  EXPECT_EQ(engine.Tweens().Kill(group), 1);
  engine.Step(0.25f);
  EXPECT_NEAR(group.Alpha(), 0.25f, 1e-4f);
  EXPECT_EQ(done, 1);
}

TEST(TweenTest, UnscaledTweensRunWhileTimeIsStoppedAndDestroyedTargetsEndSilently) {
  Engine engine;
  SceneObject& o = engine.CreateObject("Box");
  engine.TimeScale().SetTimeScale(0);
  EXPECT_EQ(engine.GetTime().timeScale, 0);
  engine.Tweens().Scale(o.GetTransform(), {3, 3, 3}, 0.2f, Ease::Linear).SetUnscaled();
  auto& group = o.AddComponent<CanvasGroup>();
  engine.Tweens().Fade(group, 0, 0.2f, Ease::Linear);
  engine.Step(0.1f);
  // Halfway from 1 to 3 after 0.1 of 0.2 s, although the time scale is 0.
  EXPECT_NEAR(o.GetTransform().LocalScale().x, 2, 1e-4f);
  EXPECT_FLOAT_EQ(group.Alpha(), 1);  // scaled time is stopped
  engine.TimeScale().Reset();
  // The fade still has its whole 0.2 s to run, so after the 0.1 s step below it would be active if
  // the destroyed target had not ended it.
  engine.DestroyImmediate(o);
  engine.Step(0.1f);
  EXPECT_EQ(engine.Tweens().ActiveCount(), 0u);
}

TEST(TimeScaleServiceTest, ATimedChangeReturnsToThePreviousScale) {
  Engine engine;
  engine.GetTime().timeScale = 0.5f;
  engine.TimeScale().SetTimeScale(0.1f, 0.3f);
  engine.Step(0.2f);
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0.1f);
  // 0.4 s have passed after this step, more than the 0.3 s asked for. At a scale of 0.1 that is
  // only 0.04 s of scaled time, so the duration has to run on unscaled time.
  engine.Step(0.2f);
  EXPECT_FLOAT_EQ(engine.GetTime().timeScale, 0.5f);
  engine.TimeScale().SetTimeScale(1, 0, true, 2);  // eased: 2 per second
  engine.Step(0.1f);
  // 0.5 + 2 * 0.1 = 0.7, still on its way to 1.
  EXPECT_NEAR(engine.GetTime().timeScale, 0.7f, 1e-4f);
}

// Layers over the feedback change: the highest held one sets the scale, whatever happens below
// it, and releasing it uncovers the next one; a reset leaves a pause alone.
TEST(TimeScaleServiceTest, OnlyThePauseLiftsAPause) {
  Engine engine;
  TimeScaleService& scale = engine.TimeScale();
  // A reference, so each check below reads the scale as it is at that moment.
  const float& now = engine.GetTime().timeScale;
  scale.Hold(TimeScaleLayer::Slowdown, 0.5f);
  scale.Hold(TimeScaleLayer::Pause, 0);
  EXPECT_FLOAT_EQ(now, 0);
  scale.Release(TimeScaleLayer::Slowdown);  // the slow motion ends during the pause
  scale.SetTimeScale(2);                    // a feedback under it
  scale.Reset();                            // a scene load
  for (int i = 0; i < 30; ++i) engine.Step(1.0f / 3);
  EXPECT_FLOAT_EQ(now, 0) << "still paused after 10 s";
  EXPECT_FLOAT_EQ(engine.GetTime().deltaTime, 0);
  scale.Hold(TimeScaleLayer::Slowdown, 0.5f);
  scale.Release(TimeScaleLayer::Pause);
  EXPECT_FLOAT_EQ(now, 0.5f) << "unpaused into a slow motion still running";
  scale.SetTimeScale(0.1f, 0.2f);
  // Outlasts the 0.2 s feedback while the slowdown covers it, so releasing the slowdown later
  // uncovers 1 and not 0.1.
  engine.Step(0.3f);
  EXPECT_FLOAT_EQ(now, 0.5f);
  scale.Release(TimeScaleLayer::Slowdown);
  EXPECT_FLOAT_EQ(now, 1) << "the timed feedback ran out under the slowdown";
  EXPECT_FALSE(scale.Held(TimeScaleLayer::Pause));
}

}  // namespace
}  // namespace yg
