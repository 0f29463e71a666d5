#include "combat/battle_node.h"

#include "combat/battle_mover.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

BattleNode::BattleNode(const BattleNode& other)
    : Component(other), nodeType(other.nodeType), factory(other.factory), OnOccupied(other.OnOccupied), OnLeft(other.OnLeft) {}

void BattleNode::OnCreated() {
  if (nodeType != NodeType::Ennemy) return;
  EnemyFactory* f = factory.Get();
  if (!f) return;
  linkedFactory_ = f;
  // The handle keeps a destroyed node from being called back.
  spawnId_ = f->OnSpawn.AddListener([self = Ref<BattleNode>(this)](SceneObject* const& enemy) {
    if (BattleNode* node = self.Get()) node->SetBaseNode(enemy);
  });
}

void BattleNode::OnDestroyed() {
  if (EnemyFactory* f = linkedFactory_.Get()) f->OnSpawn.RemoveListener(spawnId_);
  linkedFactory_ = nullptr;
}

SceneObject* BattleNode::SpawnEnnemy() {
  if (occupied_) return nullptr;
  EnemyFactory* f = factory.Get();
  if (!f) return nullptr;
  f->Spawn();
  return BaseEnnemy();
}

void BattleNode::SetBaseNode(SceneObject* enemy) {
  baseEnnemy_ = enemy;
  if (!enemy) return;
  if (BattleMover* mover = enemy->GetComponent<BattleMover>()) mover->SetBaseNode(this);
}

void BattleNode::SetOccupied(SceneObject* enemy) {
  currentEnnemy_ = enemy;
  occupied_ = true;
  if (enemy) enemy->SetParent(&Owner(), true);
  OnOccupied.Invoke(enemy);
}

void BattleNode::SetOccupied(bool occupied) { occupied_ = occupied; }

void BattleNode::Left() {
  currentEnnemy_ = nullptr;
  occupied_ = false;
  OnLeft.Invoke();
}

void BattleNode::Left(SceneObject* enemy) {
  if (currentEnnemy_.Get() == enemy && enemy) Left();
}

void BattleNode::Describe(KindBuilder<BattleNode>& k) {
  k.Field("nodeType", &BattleNode::nodeType);
  k.Field("factory", &BattleNode::factory);
  k.Field("OnOccupied", &BattleNode::OnOccupied);
  k.Field("OnLeft", &BattleNode::OnLeft);
  k.Op("SpawnEnnemy", &BattleNode::SpawnEnnemy);
  k.Op("SetBaseNode", &BattleNode::SetBaseNode);
  k.Op("SetOccupied", static_cast<void (BattleNode::*)(SceneObject*)>(&BattleNode::SetOccupied));
  k.Op("Left", static_cast<void (BattleNode::*)()>(&BattleNode::Left));
}

}  // namespace yg
