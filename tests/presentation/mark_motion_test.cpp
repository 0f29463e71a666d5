// Motion the front ends draw, stepped frame by frame: a foe's wind-up, lunge, knockback and flash;
// the screen's shake and hit-stop on big hits, off by the player's settings; pooled death bursts
// and coins flying to the gold counter.

#include <gtest/gtest.h>

#include <algorithm>

#include "presentation/death_bursts.h"
#include "presentation/gold_flight.h"
#include "presentation/hit_feedback.h"
#include "presentation/hit_stop.h"
#include "presentation/mark_motion.h"
#include "presentation/screen_shake.h"
#include "tests/presentation/widget_fixture.h"

namespace yg::test {
namespace {

// The hero at the origin, a foe 5 units ahead of it (+z), a camera above them, the screen-wide
// motion on its own object and a gold counter on a canvas.
std::string MotionScene() {
  return R"({"assets": [
    {"kind": "SharedEvent", "id": "BigHit"},
    {"kind": "SharedEvent<SceneObject>", "id": "Died"},
    {"kind": "SharedValue<bool>", "id": "Shake", "initialValue": true},
    {"kind": "SharedValue<bool>", "id": "Pause", "initialValue": true},
    {"kind": "SharedValue<int>", "id": "Gold", "initialValue": 0}],
  "scenes": [{"name": "Screen", "objects": [
    {"name": "View", "position": [0, 20, 2], "rotation": [90, 0, 0], "components": [{"kind": "Camera"}]},
    {"name": "Hero", "tags": ["Player"]},
    {"name": "Foe", "position": [0, 0, 5], "components": [
      {"kind": "MarkMotion", "windupDistance": 0.4, "windupFor": 0.2, "lungeDistance": 1.5, "lungeFor": 0.3,
       "knockDistance": 0.6, "knockFor": 0.2, "flashFor": 0.1},
      {"kind": "HitFeedback", "bigHit": 15, "bigHitEvent": "BigHit"}]},
    {"name": "Motion", "components": [
      {"kind": "ScreenShake", "on": "BigHit", "setting": {"asset": "Shake"}, "duration": 0.2},
      {"kind": "HitStop", "on": "BigHit", "setting": {"asset": "Pause"}, "holdFor": 0.1},
      {"kind": "DeathBursts", "on": "Died", "duration": 0.5},
      {"kind": "GoldFlight", "gold": "Gold", "from": "Died", "coins": 5, "flightFor": 0.5, "stagger": 0.05,
       "counter": {"object": "Hud/Counter", "component": "RectTransform"}}]},
    {"name": "Hud", "components": [{"kind": "RectTransform"}, {"kind": "Canvas"}], "children": [
      {"name": "Counter", "components": [{"kind": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0],
        "anchoredPosition": [900, 1800], "sizeDelta": [60, 60]}, {"kind": "Image", "sprite": "coin"}]}]}]}],
  "build": ["Screen"]})";
}

struct Motion : ::testing::Test {
  WidgetScreen s{MotionScene()};
  MarkMotion& foe = s.Get<MarkMotion>("Foe");
  // The highest and lowest reach over `seconds`, and the reach at their end.
  struct Span {
    float high = -1e9f, low = 1e9f, last = 0;
  };
  Span Watch(float seconds) {
    Span span;
    const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
    for (int i = 0; i < frames; ++i) {
      s.Frame();
      span.high = std::max(span.high, foe.Reach());
      span.low = std::min(span.low, foe.Reach());
      span.last = foe.Reach();
    }
    return span;
  }
};

TEST_F(Motion, AStrikeLeansBackThenLungesAtTheHeroAndComesBack) {
  EXPECT_FALSE(foe.Moving());
  foe.WindUp();
  const Span lean = Watch(0.4f);
  EXPECT_NEAR(lean.last, -0.4f, 1e-4f) << "the lean holds until the strike";
  EXPECT_TRUE(foe.Moving());
  // Drawn away from the hero: the offset points along +z.
  EXPECT_GT(foe.Offset().z, 0.3f);
  foe.Lunge();
  s.Frame();
  const float first = foe.Reach();
  const Span lunge = Watch(0.4f);
  EXPECT_GT(lunge.high, 1.2f) << "it rises toward the hero";
  EXPECT_GT(lunge.high, first);
  EXPECT_EQ(lunge.last, 0.0f) << "and falls back to where it stands";
  EXPECT_FALSE(foe.Moving());
  // Half way, it is drawn toward the hero (-z), flat on the ground.
  foe.Lunge();
  s.Seconds(0.14f);
  EXPECT_LT(foe.Offset().z, -1.0f);
  EXPECT_EQ(foe.Offset().y, 0.0f);
}

TEST_F(Motion, AHitKnocksAwayFromTheHeroAndFlashes) {
  foe.Knockback();
  foe.Flash();
  s.Frame();
  EXPECT_GT(foe.FlashAmount(), 0.5f);
  const Span knock = Watch(0.3f);
  EXPECT_LT(knock.low, -0.5f);
  EXPECT_LE(knock.high, 0.0f) << "never toward the hero";
  EXPECT_EQ(knock.last, 0.0f);
  EXPECT_EQ(foe.FlashAmount(), 0.0f);
  // Its direction: away from the hero, who stands behind it along -z.
  foe.Knockback();
  s.Seconds(0.1f);
  EXPECT_GT(foe.Offset().z, 0.3f);
}

TEST_F(Motion, WithoutAnyoneToFaceItMovesAlongItsForward) {
  s.Object("Hero").SetActive(false);
  foe.Lunge();
  s.Seconds(0.14f);
  EXPECT_GT(foe.Offset().z, 1.0f) << "its own forward is +z";
}

TEST_F(Motion, BigHitsShakeAndHoldUnlessTheSettingsSayNo) {
  struct Case {
    int amount;
    bool shakeOn, pauseOn;
    bool shakes, holds;
  };
  const Case cases[] = {
      {20, true, true, true, true},   {15, true, true, true, true},   {14, true, true, false, false},
      {20, false, true, false, true}, {20, true, false, true, false}, {20, false, false, false, false},
  };
  auto& shake = s.Get<ScreenShake>("Motion");
  auto& stop = s.Get<HitStop>("Motion");
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.amount << " shake " << c.shakeOn << " pause " << c.pauseOn);
    s.Asset<SharedValue<bool>>("Shake").SetValue(c.shakeOn);
    s.Asset<SharedValue<bool>>("Pause").SetValue(c.pauseOn);
    s.Get<HitFeedback>("Foe").Hurt(c.amount);
    s.Frame();
    EXPECT_EQ(shake.Shaking(), c.shakes);
    EXPECT_EQ(stop.Holding(), c.holds);
    float moved = 0;
    for (int i = 0; i < 5; ++i) {
      moved = std::max(moved, shake.Offset().Magnitude());
      s.Frame();
    }
    EXPECT_EQ(moved > 0, c.shakes);
    EXPECT_LE(moved, 0.012f * 1.5f) << "a small shake";
    s.Seconds(0.3f);
    EXPECT_FALSE(shake.Shaking());
    EXPECT_FALSE(stop.Holding());
    EXPECT_EQ(shake.Offset().Magnitude(), 0.0f);
  }
}

TEST_F(Motion, DeathsBurstFromAPoolAndFadeOut) {
  auto& bursts = s.Get<DeathBursts>("Motion");
  auto& died = s.Asset<SceneObjectEvent>("Died");
  died.Raise(Ref<SceneObject>(&s.Object("Foe")));
  s.Frame();
  ASSERT_EQ(bursts.LiveCount(), 1u);
  const auto live = std::find_if(bursts.Bursts().begin(), bursts.Bursts().end(), [](const auto& b) { return b.Live(); });
  EXPECT_EQ(live->at, Vector3(0, 0, 5));
  EXPECT_GT(live->Progress(), 0.0f);
  // More deaths than the pool holds reuse the oldest.
  for (int i = 0; i < 12; ++i) died.Raise(Ref<SceneObject>(&s.Object("Foe")));
  EXPECT_EQ(bursts.LiveCount(), DeathBursts::kPool);
  s.Seconds(0.6f);
  EXPECT_EQ(bursts.LiveCount(), 0u);
}

TEST_F(Motion, GoldGainedFliesFromTheLastDeathToTheCounter) {
  auto& flight = s.Get<GoldFlight>("Motion");
  auto& gold = s.Asset<SharedValue<int>>("Gold");
  const Camera& camera = s.Get<Camera>("View");
  s.Asset<SceneObjectEvent>("Died").Raise(Ref<SceneObject>(&s.Object("Foe")));
  gold.SetValue(7);
  s.Frame();
  EXPECT_GE(flight.FlyingCount(), 1u);
  s.Seconds(0.25f);
  EXPECT_EQ(flight.FlyingCount(), 5u);
  // They set off around where the foe died and land on the counter's middle.
  const Vector3 foe = camera.WorldToScreenPoint({0, 0, 5});
  const Rect counter = s.Get<RectTransform>("Hud/Counter").RootCanvas()->CanvasToScreen(
      s.Get<RectTransform>("Hud/Counter").WorldRect());
  for (const GoldFlight::Coin& c : flight.Coins()) {
    if (!c.Flying()) continue;
    EXPECT_LT((c.from - Vector2(foe.x, foe.y)).Magnitude(), counter.height);
    EXPECT_EQ(c.to, counter.Center());
  }
  s.Seconds(0.6f);
  EXPECT_EQ(flight.FlyingCount(), 0u);
  // Gold spent sends nothing.
  gold.SetValue(2);
  s.Frame();
  EXPECT_EQ(flight.FlyingCount(), 0u);
}

}  // namespace
}  // namespace yg::test
