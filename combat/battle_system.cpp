/*
 * Runs the turn-taking of a battle. The path node's OnEnter leads to StartBattle, after which the
 * energy pass in OnFrame charges the listed movers until one is full and is sent to an attack
 * node. enemyIsAttacking then blocks the pass until an attack node's OnLeft reaches LaunchNext.
 * The listeners hold a Ref to the system, and OnDestroyed removes them.
 */
#include "combat/battle_system.h"

#include <stdexcept>
#include <string>

#include "foundation/array_utility.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void BattleSystem::OnCreated() {
  LinkBattleArea();
  LinkPathNode();
}

void BattleSystem::OnFrame() { HandleEnergySystem(); }

void BattleSystem::OnDestroyed() {
  if (PathNode* node = state_->pathNode.Get()) node->OnEnter.RemoveListener(state_->pathNodeId);
  state_->pathNode = nullptr;
  UnsubscribeAttackNode();
}

void BattleSystem::LinkBattleArea() {
  if (battleArea) return;
  battleArea = Owner().GetComponent<BattleArea>();
  if (!battleArea) LogError("BattleSystem couldn't find BattleArea from " + Owner().Name());
}

void BattleSystem::LinkPathNode() {
  // An existing link ends the call, so linking again does not add a second listener.
  if (!autoLinkPathNode || state_->pathNode) return;
  PathNode* node = Owner().GetComponentInParent<PathNode>();
  if (!node) return;
  state_->pathNode = node;
  state_->pathNodeId = node->OnEnter.AddListener([self = Ref<BattleSystem>(this)] {
    if (BattleSystem* system = self.Get()) system->StartBattle();
  });
}

void BattleSystem::SubscribeAttackNode() {
  // Subscribing anew replaces the old subscriptions, so a second start does not stack them.
  UnsubscribeAttackNode();
  BattleArea* area = battleArea.Get();
  if (!area) return;
  for (BattleNode* node : area->GetNodesOfType(BattleNode::NodeType::Attack)) {
    const CallbackId id = node->OnLeft.AddListener([self = Ref<BattleSystem>(this)] {
      if (BattleSystem* system = self.Get()) system->LaunchNext();
    });
    // The id is stored with its node, since removal has to go to the same OnLeft.
    state_->attackNodeIds.emplace_back(node, id);
  }
}

void BattleSystem::UnsubscribeAttackNode() {
  for (auto& [node, id] : state_->attackNodeIds)
    if (BattleNode* n = node.Get()) n->OnLeft.RemoveListener(id);
  state_->attackNodeIds.clear();
}

void BattleSystem::StartBattle() {
  SubscribeAttackNode();
  state_->battleStarted = true;
  // An area that was already empty before it became active has not reported yet, so it is asked
  // again once the battle counts as started.
  if (BattleArea* area = battleArea.Get()) area->CheckIsAreaEmpty();
}

// Clears the flag and nothing more; the next attacker is chosen by a later energy pass.
void BattleSystem::LaunchNext() { state_->enemyIsAttacking = false; }

// With a bar of 20, a mover starting from 0 gains 1 in each of 20 passes and is sent in the 21st.
// If two are full together, the first in the list goes, and the second keeps its 20 points until
// the next pass that is not blocked.
void BattleSystem::HandleEnergySystem() {
  if (state_->enemyIsAttacking || !state_->battleStarted || state_->battlePaused) return;
  BattleArea* area = battleArea.Get();
  if (!area) return;
  const std::vector<Ref<SceneObject>>& instances = area->Instances();
  // AddEnergy raises a signal whose handlers may change the area's list, so the loop uses an index
  // and rereads the size instead of holding an iterator.
  for (size_t i = 0; i < instances.size(); ++i) {
    SceneObject* instance = instances[i].Get();
    if (!instance) continue;
    BattleMover* mover = instance->GetComponent<BattleMover>();
    if (!mover) continue;
    state_->battleMover = mover;
    if (mover->FullEnergy()) {
      // Throws before anything changes when the area has no attack spot.
      area->GetNodesOfType(BattleNode::NodeType::Attack, state_->attackNodes);
      if (state_->attackNodes.empty())
        throw std::runtime_error("RandomItem() Error: the battle area " + area->Owner().Name() +
                                 " has no Attack battle node to send " + instance->Name() + " to");
      BattleNode* target = ArrayUtility::RandomItem(state_->attackNodes);
      mover->SetNode(target);
      // A bar left full would get this mover picked again as soon as the pass resumes.
      mover->SetEnergy(0);
      state_->enemyIsAttacking = true;
      // Ends the pass, so movers further down the list gain no point this time, while those before
      // it already did.
      return;
    }
    mover->AddEnergy(1);
  }
}

void BattleSystem::Describe(KindBuilder<BattleSystem>& k) {
  k.Field("battleArea", &BattleSystem::battleArea);
  k.Field("autoLinkPathNode", &BattleSystem::autoLinkPathNode);
  k.Op("StartBattle", &BattleSystem::StartBattle);
  k.Op("LaunchNext", &BattleSystem::LaunchNext);
  k.Op("EndBattle", &BattleSystem::EndBattle);
  k.Op("RestartBattle", &BattleSystem::RestartBattle);
  k.Op("HandleEnergySystem", &BattleSystem::HandleEnergySystem);
}

}  // namespace yg
