/*
 * Drives a battle system frame by frame and checks when enemies charge, when one is sent to an
 * attack node and what holds them back. The fixture tests call Build, which already runs one
 * frame, then Arrive, which enters the area and raises the path node's OnEnter to start the
 * battle. They then step frames and read energy and positions from the movers and nodes. Energy is
 * counted in frames, not seconds, so the expected numbers follow from the step counts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/battle_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "tests/combat/battle_test_kit.h"

namespace yg {
namespace {

using BattleSystemPass = test::BattleScene;

TEST_F(BattleSystemPass, ChargesOnePointPerFrameAndSendsOnThePassAfterTheBarFills) {
  Build(1, 1, {20});
  BattleMover& mover = *movers[0];
  mover.moveToAttack = false;
  Steps(3);
  EXPECT_EQ(mover.Energy(), 0) << "no charging before the battle starts";
  Arrive();
  ASSERT_TRUE(system->BattleStarted());
  // With a bar of 20, twenty passes add one point each and still send nobody. The 21st finds the
  // bar full, sends the enemy and puts its energy back to 0.
  Steps(20);
  EXPECT_EQ(mover.Energy(), 20);
  EXPECT_FALSE(system->EnemyIsAttacking());
  Steps(1);
  EXPECT_TRUE(system->EnemyIsAttacking());
  EXPECT_EQ(mover.Energy(), 0);
  EXPECT_EQ(mover.CurrentNode(), attackNodes[0]);
  EXPECT_TRUE(attackNodes[0]->Occupied());
  EXPECT_EQ(attackNodes[0]->CurrentEnnemy(), &mover.Owner());
  EXPECT_EQ(mover.Owner().Parent(), &attackNodes[0]->Owner());
}

TEST_F(BattleSystemPass, EntriesAfterTheOneSentGetNoEnergyThatFrame) {
  Build(2, 1, {1, 3});
  Arrive();
  Steps(1);
  EXPECT_EQ(movers[0]->Energy(), 1);
  EXPECT_EQ(movers[1]->Energy(), 1);
  // The first entry is full at 1 of 1, so this pass sends it and stops there. The second entry
  // stays at 1 of 3.
  Steps(1);
  EXPECT_EQ(movers[0]->CurrentNode(), attackNodes[0]);
  EXPECT_EQ(movers[1]->Energy(), 1);
  Steps(4);
  EXPECT_EQ(movers[1]->Energy(), 1) << "nobody charges while an enemy attacks";
}

TEST_F(BattleSystemPass, OnlyOneAttackerAndAWaitingFullEnemyGoesOnceTheAttackNodeIsLeft) {
  Build(2, 1, {1, 1});
  for (BattleMover* m : movers) m->moveToAttack = false;
  Arrive();
  Steps(2);
  ASSERT_EQ(movers[0]->CurrentNode(), attackNodes[0]) << "the earliest full entry goes first";
  Steps(5);
  EXPECT_TRUE(movers[1]->FullEnergy());
  EXPECT_EQ(movers[1]->CurrentNode(), nullptr);
  // Leaving the node frees the attack slot within this call, before another frame runs.
  movers[0]->ResetNode();
  EXPECT_FALSE(system->EnemyIsAttacking());
  EXPECT_EQ(movers[0]->CurrentNode(), homeNodes[0]);
  // The pass goes in list order: entry 0, home again with no energy, gains one point, then entry 1
  // is found full and is sent.
  Steps(1);
  EXPECT_EQ(movers[1]->CurrentNode(), attackNodes[0]);
  EXPECT_EQ(movers[0]->Energy(), 1) << "entries before the sent one were charged";
  EXPECT_TRUE(system->EnemyIsAttacking());
}

TEST_F(BattleSystemPass, PauseStopsChargingUntilRestarted) {
  Build(1, 1, {20});
  Arrive();
  Steps(2);
  system->EndBattle();
  Steps(3);
  EXPECT_EQ(movers[0]->Energy(), 2);
  system->RestartBattle();
  Steps(1);
  EXPECT_EQ(movers[0]->Energy(), 3);
}

TEST_F(BattleSystemPass, AreaWithoutAttackNodesFailsEveryFrameWithoutChangingAnything) {
  Build(1, 0, {1});
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  Arrive();
  // The first of the four frames fills the bar of 1. The other three each try to send and fail,
  // and the energy stays at 1, so the next frame tries again.
  Steps(4);
  int failures = 0;
  for (const LogEntry& e : capture.entries)
    if (e.message.find("RandomItem() Error: the battle area") != std::string::npos &&
        e.message.find("has no Attack battle node to send") != std::string::npos)
      ++failures;
  EXPECT_EQ(failures, 3);
  EXPECT_EQ(movers[0]->Energy(), 1);
  EXPECT_FALSE(system->EnemyIsAttacking());
  EXPECT_EQ(movers[0]->CurrentNode(), nullptr);
}

TEST_F(BattleSystemPass, SkipsDestroyedEntriesAndEntriesWithoutMover) {
  Build(0, 1, {5, 5});
  SceneObject& plain = engine.CreateObject("Plain");
  area->AddInstance(&plain);
  engine.DestroyImmediate(movers[0]->Owner());
  Arrive();
  Steps(2);
  // The destroyed enemy still counts as an entry, so a pass over this list has to check each one
  // before using it.
  EXPECT_EQ(area->Instances().size(), 3u);
  EXPECT_EQ(movers[1]->Energy(), 2);
}

TEST_F(BattleSystemPass, StartingTwiceListensToEachAttackNodeOnce) {
  Build(0, 2, {});
  Arrive();
  // Arrive has already started the battle through OnEnter, so this is the second start.
  system->StartBattle();
  for (BattleNode* node : attackNodes) EXPECT_EQ(node->OnLeft.ListenerCount(), 1u);
  EXPECT_EQ(pathNode->OnEnter.ListenerCount(), 1u);
}

TEST_F(BattleSystemPass, CopyOfARunningBattleStartsIdleAndListensToItsOwnPathNode) {
  Build(0, 1, {1});
  for (BattleMover* m : movers) m->moveToAttack = false;
  Arrive();
  Steps(2);
  ASSERT_TRUE(system->EnemyIsAttacking());
  SceneObject& copyRoot = engine.Instantiate(*root);
  BattleSystem& copy = *copyRoot.GetComponent<BattleSystem>();
  EXPECT_FALSE(copy.BattleStarted());
  EXPECT_FALSE(copy.EnemyIsAttacking());
  EXPECT_EQ(copy.CurrentMover(), nullptr);
  EXPECT_EQ(copyRoot.GetComponent<PathNode>()->OnEnter.ListenerCount(), 1u);
  EXPECT_EQ(copyRoot.Find("Attack0")->GetComponent<BattleNode>()->OnLeft.ListenerCount(), 0u);
  EXPECT_EQ(pathNode->OnEnter.ListenerCount(), 1u);
  EXPECT_EQ(attackNodes[0]->OnLeft.ListenerCount(), 1u);
}

TEST(BattleSystem, WithoutAreaLogsTheError) {
  Engine engine;
  CaptureSink capture;
  ScopedSink sink(engine.Log(), capture);
  engine.CreateObject("Lonely").AddComponent<BattleSystem>();
  EXPECT_TRUE(capture.Contains(LogLevel::Error, "BattleSystem couldn't find BattleArea from Lonely"));
}

}  // namespace
}  // namespace yg
