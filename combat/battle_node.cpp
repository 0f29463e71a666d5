/*
 * Tracks who lives at a node and who stands on it, which may be different enemies. A spawn goes
 * from SpawnEnnemy to the factory, back through OnSpawn into SetBaseNode, and from there to the
 * mover, which learns its home. Occupation is separate: SetOccupied(enemy) and Left update the
 * state first and then raise their signals, so handlers see the new situation.
 */
#include "combat/battle_node.h"

#include "combat/battle_mover.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void BattleNode::OnCreated() {
  // Enemies stand on nodes as their children: room for one more keeps the battle's moves
  // from allocating.
  Owner().ReserveChildren(Owner().ChildCount() + 1);
  if (nodeType != NodeType::Ennemy) return;
  EnemyFactory* f = factory.Get();
  if (!f) return;
  // Remembered apart from the public factory field, which may be reassigned, so that OnDestroyed
  // removes the listener from the factory it was added to.
  state_->linkedFactory = f;
  // The handle keeps a destroyed node from being called back.
  state_->spawnId = f->OnSpawn.AddListener([self = Ref<BattleNode>(this)](SceneObject* const& enemy) {
    if (BattleNode* node = self.Get()) node->SetBaseNode(enemy);
  });
}

void BattleNode::OnDestroyed() {
  if (EnemyFactory* f = state_->linkedFactory.Get()) f->OnSpawn.RemoveListener(state_->spawnId);
  state_->linkedFactory = nullptr;
}

SceneObject* BattleNode::SpawnEnnemy() {
  if (state_->occupied) return nullptr;
  EnemyFactory* f = factory.Get();
  if (!f) return nullptr;
  f->Spawn();
  // The enemy has to arrive through the OnSpawn listener, not as a return value of Spawn, so this
  // depends on OnCreated having subscribed to the same factory.
  return BaseEnnemy();
}

void BattleNode::SetBaseNode(SceneObject* enemy) {
  state_->baseEnnemy = enemy;
  if (!enemy) return;
  if (BattleMover* mover = enemy->GetComponent<BattleMover>()) mover->SetBaseNode(this);
}

void BattleNode::SetOccupied(SceneObject* enemy) {
  state_->currentEnnemy = enemy;
  // Set even for nullptr, which marks the node as taken without naming an enemy.
  state_->occupied = true;
  if (enemy) enemy->SetParent(&Owner(), true);
  OnOccupied.Invoke(enemy);
}

void BattleNode::SetOccupied(bool occupied) { state_->occupied = occupied; }

void BattleNode::Left() {
  state_->currentEnnemy = nullptr;
  state_->occupied = false;
  OnLeft.Invoke();
}

void BattleNode::Left(SceneObject* enemy) {
  // A late call for an enemy that has since been replaced must not evict the newcomer.
  if (state_->currentEnnemy.Get() == enemy) Left();
}

void BattleNode::Describe(KindBuilder<BattleNode>& k) {
  k.Field("nodeType", &BattleNode::nodeType);
  k.Field("factory", &BattleNode::factory);
  k.Field("OnOccupied", &BattleNode::OnOccupied);
  k.Field("OnLeft", &BattleNode::OnLeft);
  k.Op("SpawnEnnemy", &BattleNode::SpawnEnnemy);
  k.Op("SetBaseNode", &BattleNode::SetBaseNode);
  // The overloads share one name, so a cast has to pick which member function is registered.
  k.Op("SetOccupied", static_cast<void (BattleNode::*)(SceneObject*)>(&BattleNode::SetOccupied));
  k.Op("SetOccupied", static_cast<void (BattleNode::*)(bool)>(&BattleNode::SetOccupied));
  k.Op("Left", static_cast<void (BattleNode::*)()>(&BattleNode::Left));
  k.Op("Left", static_cast<void (BattleNode::*)(SceneObject*)>(&BattleNode::Left));
}

}  // namespace yg
