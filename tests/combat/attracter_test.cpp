/*
 * Checks a trigger zone that pulls entering coins toward its own transform and, if
 * stopFollowOnExit is set, lets them go when they leave. Contacts are found by physics during an
 * engine step, so each placement needs a step before its effect shows. Once attracted, the coin
 * moves by itself.
 */
#include <gtest/gtest.h>

#include "combat/attractable.h"
#include "combat/attracter.h"
#include "platform/engine.h"
#include "platform/physics.h"

namespace yg {
namespace {

// A trigger zone at the origin and a coin whose collider sits on a child object.
struct AttracterZone : ::testing::Test {
  AttracterZone()
      : zone(engine.CreateObject("Zone").AddComponent<Attracter>()),
        coin(engine.CreateObject("Coin").AddComponent<Attractable>()) {
    auto& box = zone.Owner().AddComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {4, 4, 4};
    zone.mode = ColliderObserver<>::TriggerEnter;
    coin.Owner().CreateChild("Body").AddComponent<SphereCollider>().radius = 0.25f;
    coin.onAttract.AddListener([this] { ++raised; });
    // Inside the box, which reaches 2 from the origin on each side; the tests use x 50 for
    // outside.
    Place({1.5f, 0, 0});
  }
  void Place(const Vector3& p) {
    coin.GetTransform().SetPosition(p);
    coin.velocity = Vector3::zero;
  }
  Engine engine;
  Attracter& zone;
  Attractable& coin;
  int raised = 0;
};

TEST_F(AttracterZone, EnteringCoinIsPulledToTheZone) {
  engine.Step(0.25f);
  EXPECT_TRUE(coin.Attracted());
  EXPECT_EQ(coin.Target(), &zone.GetTransform());
  engine.Run(20, 0.25f);
  EXPECT_NEAR(coin.GetTransform().Position().x, 0, 1e-3f);
}

TEST_F(AttracterZone, LeavingReleasesOnlyWithStopFollowOnExitWhateverTheObservingSwitch) {
  // Here raised counts the pull on entry and the release on exit, so 2 means released and 1 means
  // still attracted. The last case shows that a release does not need the observing switch.
  struct Case {
    bool stopFollowOnExit;
    bool observing;
    bool attractedAfter;
    int raised;
  } cases[] = {{false, true, true, 1}, {true, true, false, 2}, {true, false, false, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stop " << c.stopFollowOnExit << " observing " << c.observing);
    raised = 0;
    engine.Step(0.25f);
    ASSERT_TRUE(coin.Attracted());
    zone.stopFollowOnExit = c.stopFollowOnExit;
    zone.SetIsObserving(c.observing);
    Place({50, 0, 0});
    engine.Step(0.25f);
    EXPECT_EQ(coin.Attracted(), c.attractedAfter);
    EXPECT_EQ(raised, c.raised);
    // Restores the start for the next case: entries are noticed again, the coin is released even
    // where the zone kept it, and it will enter anew from outside.
    zone.SetIsObserving(true);
    coin.AttractTo(nullptr);
    Place({1.5f, 0, 0});
  }
}

TEST_F(AttracterZone, CoinsOutsideTheMaskAreNeitherPulledNorReleased) {
  zone.stopFollowOnExit = true;
  // Only the child with the collider changes layer, so the mask is applied to the collider's
  // object and not to the coin's root.
  coin.Owner().Child(0).SetLayer(3);
  engine.Step(0.25f);
  EXPECT_FALSE(coin.Attracted());
  coin.AttractTo(&zone.GetTransform());
  Place({50, 0, 0});
  engine.Step(0.25f);
  EXPECT_TRUE(coin.Attracted());
  zone.StopAttract(nullptr);
}

}  // namespace
}  // namespace yg
