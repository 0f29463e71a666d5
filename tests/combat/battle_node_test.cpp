/*
 * Checks how a battle node tracks its occupant and how a home node takes enemies from its factory.
 * Two records are kept apart: the current enemy, set by SetOccupied and cleared by Left, and the
 * base enemy, taken from the factory's OnSpawn. The node subscribes when it is created, so its
 * factory and type must be set while its object is still inactive.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/enemy_factory.h"
#include "platform/engine.h"

namespace yg {
namespace {

TEST(BattleNode, LeftOnlyFreesTheNodeForItsCurrentEnemy) {
  Engine engine;
  BattleNode& node = engine.CreateObject("Node").AddComponent<BattleNode>();
  SceneObject& enemy = engine.CreateObject("Enemy");
  SceneObject& other = engine.CreateObject("Other");
  std::vector<SceneObject*> occupied;
  int left = 0;
  node.OnOccupied.AddListener([&](SceneObject* const& o) { occupied.push_back(o); });
  node.OnLeft.AddListener([&] { ++left; });
  node.SetOccupied(&enemy);
  node.Left(&other);
  EXPECT_TRUE(node.Occupied());
  EXPECT_EQ(left, 0);
  node.Left(&enemy);
  EXPECT_FALSE(node.Occupied());
  EXPECT_EQ(node.CurrentEnnemy(), nullptr);
  EXPECT_EQ(left, 1);
  EXPECT_EQ(occupied, (std::vector<SceneObject*>{&enemy}));
  // Left compares its argument with the current enemy. On an empty node both are null, so they
  // match and OnLeft is raised again; once an enemy stands there, null no longer matches.
  node.Left(nullptr);
  EXPECT_EQ(left, 2) << "an empty node's enemy is none, so none leaves it";
  node.SetOccupied(&enemy);
  node.Left(nullptr);
  EXPECT_EQ(left, 2);
}

// A home node created with its factory already set, as authored.
struct HomeNode : ::testing::Test {
  // The member initialisers have already added the node to an inactive object, so this body can
  // still set the factory before the node is created.
  HomeNode() {
    node.factory = &factory;
    object.SetActive(true);  // created now, with its factory
  }
  Engine engine;
  EnemyFactory& factory = engine.CreateObject("Factory").AddComponent<EnemyFactory>();
  SceneObject& object = engine.CreateObject("Home");
  BattleNode& node = AddInactive(object);
  // Added while the object is inactive, so the node is created only once its factory is set.
  static BattleNode& AddInactive(SceneObject& o) {
    o.SetActive(false);
    return o.AddComponent<BattleNode>();
  }
};

TEST_F(HomeNode, TakesTheFactorySpawnsUntilDestroyed) {
  SceneObject& enemy = engine.CreateObject("Enemy");
  BattleMover& mover = enemy.AddComponent<BattleMover>();
  // Raised by hand in place of a real spawn. The node records the enemy as its own and makes
  // itself the base node of the enemy's mover.
  factory.OnSpawn.Invoke(&enemy);
  EXPECT_EQ(node.BaseEnnemy(), &enemy);
  EXPECT_EQ(mover.BaseNode(), &node);
  node.SetOccupied(true);
  EXPECT_EQ(node.SpawnEnnemy(), nullptr) << "an occupied node spawns nothing";
  // The factory outlives the node, so the node has to unsubscribe, or a later spawn would call
  // into a destroyed object.
  engine.DestroyImmediate(object);
  EXPECT_EQ(factory.OnSpawn.ListenerCount(), 0u);
}

TEST_F(HomeNode, CopyHasNoEnemiesAndListensToTheFactoryOnItsOwn) {
  SceneObject& enemy = engine.CreateObject("Enemy");
  factory.OnSpawn.Invoke(&enemy);
  // The original now has a base enemy and a current one, so a record carried over to the copy
  // would show in the checks below.
  node.SetOccupied(&engine.CreateObject("Visitor"));

  SceneObject& copyObject = engine.Instantiate(object);
  BattleNode& copy = *copyObject.GetComponent<BattleNode>();
  EXPECT_EQ(copy.factory.Get(), &factory);
  EXPECT_EQ(copy.BaseEnnemy(), nullptr);
  EXPECT_EQ(copy.CurrentEnnemy(), nullptr);
  EXPECT_FALSE(copy.Occupied());
  EXPECT_EQ(factory.OnSpawn.ListenerCount(), 2u);
  // Destroying the copy drops its own subscription only: the original still takes spawns.
  engine.DestroyImmediate(copyObject);
  EXPECT_EQ(factory.OnSpawn.ListenerCount(), 1u);
  SceneObject& next = engine.CreateObject("Next");
  factory.OnSpawn.Invoke(&next);
  EXPECT_EQ(node.BaseEnnemy(), &next);
}

TEST(BattleNode, AttackNodeNeverListensToAFactory) {
  Engine engine;
  EnemyFactory& factory = engine.CreateObject("Factory").AddComponent<EnemyFactory>();
  SceneObject& object = engine.CreateObject("Attack");
  object.SetActive(false);
  BattleNode& node = object.AddComponent<BattleNode>();
  // The setup is otherwise that of a home node, so the type alone accounts for the missing
  // listener.
  node.nodeType = BattleNode::NodeType::Attack;
  node.factory = &factory;
  object.SetActive(true);
  EXPECT_EQ(factory.OnSpawn.ListenerCount(), 0u);
}

}  // namespace
}  // namespace yg
