/*
 * Checks how a battle mover travels to an attack node and back home, and how its energy is kept in
 * range. SetNode or a full energy bar sends it out, engine steps advance the travel, and arrival
 * raises OnAttackNode. ResetNode gives up the attack node and starts the way home, where arrival
 * is silent.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "combat/battle_mover.h"
#include "platform/engine.h"
#include "tests/combat/battle_test_kit.h"

namespace yg {
namespace {

using BattleMoverTravel = test::BattleScene;

TEST_F(BattleMoverTravel, FollowsTheCurveForOneOverMoveSpeedAndRaisesOnAttackNodeOnArrival) {
  Build(1, 1, {20});
  BattleMover& mover = *movers[0];
  mover.moveCurve = EasingCurve::Linear(0, 0, 1, 1);
  // Travel takes one over the speed, here half a second or four frames of 0.125. With a linear
  // curve each frame adds a quarter of the way, 1 unit, and the fourth frame ends the travel.
  mover.moveSpeed = 2.0f;
  int arrivals = 0;
  mover.OnAttackNode.AddListener([&] { ++arrivals; });
  mover.SetNode(attackNodes[0]);
  EXPECT_TRUE(mover.prepareAttack);
  const std::vector<float> xs = {1.0f, 2.0f, 3.0f};
  for (float x : xs) {
    engine.Step(0.125f);
    EXPECT_FLOAT_EQ(mover.Owner().GetTransform().Position().x, x);
  }
  EXPECT_EQ(arrivals, 0);
  engine.Step(0.125f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_FLOAT_EQ(mover.Owner().GetTransform().Position().x, 3.0f) << "no position on the completing frame";
  engine.Step(0.125f);
  EXPECT_EQ(arrivals, 1);
}

TEST_F(BattleMoverTravel, ResetNodeTravelsHomeSilentlyAndFreesTheAttackNode) {
  Build(1, 1, {20});
  BattleMover& mover = *movers[0];
  mover.moveToAttack = false;
  int arrivals = 0, left = 0;
  mover.OnAttackNode.AddListener([&] { ++arrivals; });
  attackNodes[0]->OnLeft.AddListener([&] { ++left; });
  mover.SetNode(attackNodes[0]);
  engine.Step(0.25f);
  ASSERT_EQ(arrivals, 1);
  // Leaving the attack node, recording the mover at home and changing its parent all happen within
  // this call; the checks below run before any further frame.
  mover.ResetNode();
  EXPECT_EQ(left, 1);
  EXPECT_FALSE(attackNodes[0]->Occupied());
  EXPECT_EQ(attackNodes[0]->CurrentEnnemy(), nullptr);
  EXPECT_EQ(homeNodes[0]->CurrentEnnemy(), &mover.Owner());
  EXPECT_EQ(mover.Owner().Parent(), &homeNodes[0]->Owner());
  EXPECT_FALSE(mover.prepareAttack);
  Steps(2);
  EXPECT_EQ(arrivals, 1) << "arriving home raises nothing";
}

TEST_F(BattleMoverTravel, ResetNodeWhenNeverSentOnlyRaisesOnAttackNode) {
  Build(1, 1, {20});
  BattleMover& mover = *movers[0];
  int arrivals = 0;
  mover.OnAttackNode.AddListener([&] { ++arrivals; });
  // No node was set before, so there is nothing to return from. The event is raised directly, no
  // travel starts and the home node stays unoccupied.
  mover.ResetNode();
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(mover.CurrentNode(), nullptr);
  EXPECT_FALSE(homeNodes[0]->Occupied());
  EXPECT_TRUE(mover.move.IsComplete());
}

TEST_F(BattleMoverTravel, WithoutHomeResetNodeStaysButFreesTheAttackNode) {
  Build(0, 1, {20});
  BattleMover& mover = *movers[0];
  mover.moveToAttack = false;
  mover.SetNode(attackNodes[0]);
  mover.SetNode(nullptr);
  EXPECT_EQ(mover.CurrentNode(), attackNodes[0]) << "SetNode with no node does nothing";
  engine.Step(0.25f);
  // Without a home the mover keeps the attack node as its current node although the node itself is
  // free, so CurrentNode does not prove that the node is occupied.
  mover.ResetNode();
  EXPECT_FALSE(attackNodes[0]->Occupied());
  EXPECT_EQ(mover.CurrentNode(), attackNodes[0]);
}

TEST_F(BattleMoverTravel, WithoutMoveToAttackArrivesAtTheNextFrameWithoutMoving) {
  Build(1, 1, {20});
  BattleMover& mover = *movers[0];
  mover.moveToAttack = false;
  // Travel time is one over the speed, so zero shows that speed plays no part when the mover stays
  // in place.
  mover.moveSpeed = 0.0f;
  int arrivals = 0;
  mover.OnAttackNode.AddListener([&] { ++arrivals; });
  const Vector3 before = mover.Owner().GetTransform().Position();
  mover.SetNode(attackNodes[0]);
  engine.Step(0.25f);
  EXPECT_EQ(arrivals, 1);
  EXPECT_EQ(mover.Owner().GetTransform().Position(), before);
}

TEST_F(BattleMoverTravel, FrozenMoverLosesItsEnergyKeepsChargingAndWaitsToTravel) {
  Build(1, 1, {2});
  BattleMover& mover = *movers[0];
  int arrivals = 0;
  mover.OnAttackNode.AddListener([&] { ++arrivals; });
  Arrive();
  Steps(1);
  // Freezing empties the bar, but charging goes on, so the next three steps fill it again and send
  // the mover out.
  mover.Freeze(true);
  EXPECT_EQ(mover.Energy(), 0);
  Steps(3);
  ASSERT_EQ(mover.CurrentNode(), attackNodes[0]) << "the pass keeps charging a frozen mover";
  const float x = mover.Owner().GetTransform().Position().x;
  // The travel is on hold, yet the system already counts the enemy as attacking: being sent is
  // enough, arrival is not needed.
  Steps(8);
  EXPECT_EQ(arrivals, 0);
  EXPECT_FLOAT_EQ(mover.Owner().GetTransform().Position().x, x);
  EXPECT_TRUE(system->EnemyIsAttacking());
  mover.Freeze(false);
  Steps(4);
  EXPECT_EQ(arrivals, 1);
}

TEST(BattleMover, EnergySettersClampAndAlwaysReport) {
  Engine engine;
  BattleMover& mover = engine.CreateObject("Enemy").AddComponent<BattleMover>();
  mover.energyBar = 4;
  std::vector<float> reported;
  mover.OnEnergyChangedClamped.AddListener([&](const float& f) { reported.push_back(f); });
  // Reports are the energy divided by the bar of 4. 3 gives 0.75, adding 5 stops at 4 and gives 1,
  // adding 1 reports 1 again, -2 becomes 0, adding 2 gives 0.5, and the reset gives 0.
  mover.SetEnergy(3);
  mover.AddEnergy(5);
  EXPECT_TRUE(mover.FullEnergy());
  mover.AddEnergy(1);
  mover.SetEnergy(-2);
  mover.AddEnergy(2);
  mover.ResetEnergy();
  EXPECT_EQ(reported, (std::vector<float>{0.75f, 1.0f, 1.0f, 0.0f, 0.5f, 0.0f}));
  EXPECT_EQ(mover.Energy(), 0);
  EXPECT_EQ(mover.MaxEnergy(), 4);

  mover.energyBar = INT_MAX;
  mover.SetEnergy(INT_MAX - 1);
  // The plain int sum would overflow, so it has to be limited before it wraps. Adding INT_MIN to
  // INT_MAX below gives -1, which is raised to 0.
  mover.AddEnergy(INT_MAX);
  EXPECT_EQ(mover.Energy(), INT_MAX) << "charging near the int limit stops there";
  mover.AddEnergy(INT_MIN);
  EXPECT_EQ(mover.Energy(), 0);
}

}  // namespace
}  // namespace yg
