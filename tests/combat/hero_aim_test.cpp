// Aiming on the game's content: a release turns the hand that throws toward what it hit, never
// the hero's camera, and a release that hits nothing turns nothing.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "levels/path_movement.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/reactive.h"

namespace yg {
namespace {

bool SameTurn(const Quaternion& a, const Quaternion& b) { return std::abs(Quaternion::Dot(a, b)) > 1 - 1e-6f; }

TEST(HeroAimTest, ThrowsTurnTheHandNeverTheCameraAndAMissTurnsNothing) {
  Engine engine;
  std::vector<std::string> lines;
  scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{1},
                             [&](double, std::string_view l) { lines.emplace_back(l); });
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  for (int i = 0; i < 30 * 5 && !run.Hero(); ++i) run.Step();
  ASSERT_NE(run.Hero(), nullptr);
  SceneObject& hero = run.Hero()->Owner();
  Transform& camera = hero.Find("Camera")->GetTransform();
  Transform& hand = hero.Find("Hand")->GetTransform();

  // The autopilot throws by tapping enemies, as a person does.
  int throws = 0;
  size_t seen = 0;
  // The route turns the hero (and its camera, its child) as it goes; a throw, standing, must not.
  for (int i = 0; i < 30 * 60 && throws < 3; ++i) {
    run.Step();
    bool threw = false;
    for (; seen < lines.size(); ++seen)
      if (lines[seen].starts_with("autopilot: throws at ")) threw = true;
    if (!threw) continue;
    ++throws;
    const Quaternion before = camera.Rotation();
    // The tap is played in the next frame.
    run.Step();
    run.Step();
    if (!run.Hero()->IsMoving()) {
      ASSERT_TRUE(SameTurn(camera.Rotation(), before)) << "throw " << throws << " turned the view";
    }
  }
  ASSERT_GE(throws, 1) << "no throw in a minute";
  run.Step();
  EXPECT_FALSE(Vector3::Approximately(hand.Forward(), hero.GetTransform().Forward())) << "the hand turned to what it threw at";

  // A tap where no enemy is: the release aims at nothing, and nothing turns.
  const Quaternion aimed = hand.Rotation();
  const Quaternion view = camera.Rotation();
  const auto& distance = *engine.Assets().Find<SharedValue<float>>("AimDistance");
  const Vector2 nowhere(540, 1400);
  engine.GetInput().PointerDown(0, nowhere);
  engine.GetInput().PointerUp(0, nowhere);
  run.Step();
  ASSERT_EQ(distance.Value(), 0) << "the tap hit something";
  EXPECT_TRUE(SameTurn(hand.Rotation(), aimed));
  EXPECT_TRUE(SameTurn(camera.Rotation(), view));
}

}  // namespace
}  // namespace yg
