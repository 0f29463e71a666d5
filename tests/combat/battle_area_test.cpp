/*
 * Checks the bookkeeping of a battle area: which objects it lists, when it reports itself empty or
 * completed, and how it refills from its home nodes. Reports and removals are ignored until Enter
 * makes the area active, and the first empty report waits for the path node's OnEnter.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/battle_area.h"
#include "platform/engine.h"
#include "tests/combat/battle_test_kit.h"

namespace yg {
namespace {

using BattleAreaLoop = test::BattleScene;

TEST_F(BattleAreaLoop, EmptyAreaReportsOnceWhenTheBattleStartsAndCompletesOnce) {
  Build(1, 1, {});
  int empty = 0;
  std::vector<int> completed;
  area->onAreaEmpty.AddListener([&] { ++empty; });
  area->SubscribeOnCompleted([&](int i) { completed.push_back(i); });
  area->CheckIsAreaEmpty();
  area->SetComplete();
  EXPECT_EQ(empty, 0) << "nothing while inactive";
  EXPECT_TRUE(completed.empty());
  area->Enter();
  EXPECT_EQ(empty, 0) << "entering alone does not report";
  // This event starts the battle. No movers were built, so the area finds itself empty at once,
  // and the later check does not report it again.
  pathNode->OnEnter.Invoke();
  EXPECT_EQ(empty, 1);
  area->CheckIsAreaEmpty();
  area->SetComplete();
  area->SetComplete();
  EXPECT_EQ(empty, 1);
  EXPECT_EQ(completed, (std::vector<int>{0}));
}

TEST_F(BattleAreaLoop, RemovingDeadMoversReportsEmptyAtTheLast) {
  Build(0, 1, {5, 5});
  int removed = 0, empty = 0;
  area->OnInstanceRemoved.AddListener([&] { ++removed; });
  area->onAreaEmpty.AddListener([&] { ++empty; });
  SceneObject& a = movers[0]->Owner();
  SceneObject& b = movers[1]->Owner();
  area->OnBattleMoverDestroy(&a);
  EXPECT_EQ(removed, 0) << "ignored while inactive";
  area->Enter();
  SceneObject& plain = engine.CreateObject("Plain");
  area->AddInstance(&plain);
  area->AddInstance(&plain);
  area->OnBattleMoverDestroy(&plain);
  EXPECT_EQ(area->Instances().size(), 3u) << "no mover, no removal; AddInstance lists once";
  area->OnBattleMoverDestroy(&a);
  // The first call already took the object off the list, so the repeat finds nothing to remove and
  // removed stays at 1.
  area->OnBattleMoverDestroy(&a);
  EXPECT_EQ(removed, 1);
  EXPECT_EQ(empty, 0);
  area->OnBattleMoverDestroy(&b);
  EXPECT_EQ(area->Instances().size(), 1u);
  EXPECT_EQ(empty, 0) << "the plain object still counts";
}

TEST_F(BattleAreaLoop, SpawnRefillsHomesInOrderThenAdditionalsAndSkipsOccupiedHomes) {
  Build(2, 1, {5, 5});
  EXPECT_EQ(area->GetNodesOfType(BattleNode::NodeType::Ennemy), (std::vector<BattleNode*>{homeNodes[0], homeNodes[1]}));
  EXPECT_EQ(area->GetNodesOfType(BattleNode::NodeType::Attack), (std::vector<BattleNode*>{attackNodes[0]}));
  EXPECT_EQ(area->BattleNodes().size(), 3u);
  EnemyFactory& factory = engine.CreateObject("Factory").AddComponent<EnemyFactory>();
  SceneObject& spawned = engine.CreateObject("Spawned");
  spawned.AddComponent<BattleMover>();
  // A factory without blueprints spawns nothing; the node reports the enemy it last recorded.
  homeNodes[0]->factory = &factory;
  homeNodes[0]->SetBaseNode(&spawned);
  homeNodes[1]->factory = &factory;
  homeNodes[1]->SetOccupied(true);
  area->AddInstance(&spawned);
  // Spawned was added by hand after the movers were built, yet it is expected first. The refill
  // goes through the homes in order: the first yields its recorded enemy, the second is occupied
  // and skipped. The two movers follow as additionals, and nobody is listed twice.
  area->SpawnEnnemies();
  std::vector<SceneObject*> listed;
  for (const auto& r : area->Instances()) listed.push_back(r.Get());
  EXPECT_EQ(listed, (std::vector<SceneObject*>{&spawned, &movers[0]->Owner(), &movers[1]->Owner()}));
}

}  // namespace
}  // namespace yg
