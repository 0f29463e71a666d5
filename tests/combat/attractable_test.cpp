/*
 * Checks that an attracted object glides along x from 0 to a magnet at 10. AttractTo sets or
 * clears the target, and the engine steps that follow move the object while the target exists and
 * the object is observable. The fixture counts onAttract in raised.
 */
#include <gtest/gtest.h>

#include "combat/attractable.h"
#include "platform/engine.h"

namespace yg {
namespace {

struct AttractablePull : ::testing::Test {
  AttractablePull()
      : magnet(engine.CreateObject("Magnet")), coin(engine.CreateObject("Coin").AddComponent<Attractable>()) {
    magnet.GetTransform().SetPosition({10, 0, 0});
    coin.onAttract.AddListener([this] { ++raised; });
  }
  float X() const { return coin.GetTransform().Position().x; }
  // Declared before magnet and coin because their initialisers use it, and members are built in
  // declaration order.
  Engine engine;
  SceneObject& magnet;
  Attractable& coin;
  int raised = 0;
};

TEST_F(AttractablePull, ClosesInEveryFrameNoFasterThanMaxSpeedAndSettlesOnTheTarget) {
  coin.maxSpeed = 4;
  coin.AttractTo(&magnet.GetTransform());
  EXPECT_TRUE(coin.Attracted());
  EXPECT_EQ(coin.Target(), &magnet.GetTransform());
  float last = X();
  // At speed 4 a frame of 0.25 covers at most 1 unit, so eight frames end at 8 or less, still
  // short of the magnet, and each must show progress.
  for (int i = 0; i < 8; ++i) {
    engine.Step(0.25f);
    EXPECT_GT(X(), last);
    EXPECT_LE(X() - last, 4 * 0.25f + 1e-4f);
    last = X();
  }
  engine.Run(40, 0.25f);
  EXPECT_NEAR(X(), 10, 1e-3f);
  EXPECT_NEAR(coin.velocity.Magnitude(), 0, 1e-2f);
}

TEST_F(AttractablePull, SmoothTimeSetsHowFastItClosesIn) {
  struct Case {
    float smoothTime;
    float minX, maxX;
  } cases[] = {{0.1f, 9.9f, 10}, {1, 2, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "smoothTime " << c.smoothTime);
    coin.GetTransform().SetPosition(Vector3::zero);
    coin.velocity = Vector3::zero;
    coin.smoothTime = c.smoothTime;
    // Allows 25 units a frame, more than the whole distance, so smoothTime alone sets the pace.
    coin.maxSpeed = 100;
    coin.AttractTo(&magnet.GetTransform());
    engine.Run(4, 0.25f);
    EXPECT_GE(X(), c.minX);
    EXPECT_LE(X(), c.maxX);
  }
}

TEST_F(AttractablePull, FrameTimeIsScaledUnlessUnscaledIsChosen) {
  engine.GetTime().timeScale = 0;
  coin.AttractTo(&magnet.GetTransform());
  engine.Run(4, 0.25f);
  EXPECT_EQ(X(), 0);
  coin.unscaledDeltaTime = true;
  engine.Step(0.25f);
  EXPECT_FLOAT_EQ(coin.DeltaTime(), 0.25f);
  EXPECT_GT(X(), 0);
}

TEST_F(AttractablePull, StopsWhenReleasedWhenNotObservableAndWhenTheTargetIsGone) {
  coin.AttractTo(&magnet.GetTransform());
  coin.SetIsObservable(false);
  engine.Run(4, 0.25f);
  EXPECT_EQ(X(), 0);
  // The target was kept while the coin was not observable, so the pull resumes without another
  // AttractTo.
  coin.SetIsObservable(true);
  engine.Step(0.25f);
  const float moved = X();
  EXPECT_GT(moved, 0);

  coin.AttractTo(nullptr);
  EXPECT_FALSE(coin.Attracted());
  engine.Run(4, 0.25f);
  EXPECT_EQ(X(), moved);
  // One for the target set and one for the target cleared; the observable switch raises nothing.
  EXPECT_EQ(raised, 2);

  coin.AttractTo(&magnet.GetTransform());
  engine.DestroyImmediate(magnet);
  engine.Run(4, 0.25f);
  EXPECT_EQ(X(), moved);
  EXPECT_EQ(coin.Target(), nullptr);
}

}  // namespace
}  // namespace yg
