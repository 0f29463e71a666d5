/*
 * Keeps the list of fighters behind one battle. Creation collects the battle nodes, the first run
 * fills instances_ from their spawns, and removals through KeepFirst or OnBattleMoverDestroy end
 * in CheckIsAreaEmpty, which announces an empty list. Emptiness and completion are separate
 * latches: nothing here clears either flag, and an emptied area is not complete until SetComplete
 * is called.
 */
#include "combat/battle_area.h"

#include <algorithm>

#include "combat/battle_mover.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void BattleArea::OnCreated() {
  std::vector<BattleNode*> nodes;
  Owner().GetComponentsInChildren(nodes);
  battleNodes_.assign(nodes.begin(), nodes.end());
}

void BattleArea::OnFirstRun() { Init(); }

void BattleArea::Enter() {
  PathArea::Enter();
  OnEnter.Invoke();
}

void BattleArea::Init() {
  SpawnEnnemies();
  OnInit.Invoke();
  // Comes after OnInit, so instances added by its listeners count before the list is judged.
  CheckIsAreaEmpty();
}

void BattleArea::SpawnEnnemies() {
  instances_.clear();
  for (BattleNode* node : GetNodesOfType(BattleNode::NodeType::Ennemy))
    if (SceneObject* enemy = node->SpawnEnnemy()) AddInstance(enemy);
  // Extras go last, so KeepFirst drops them first: with three spawned and one extra, KeepFirst(3)
  // destroys only the extra.
  for (const Ref<SceneObject>& extra : additionalInstances) instances_.push_back(extra);
}

void BattleArea::KeepFirst(int count) {
  // A negative count must become 0 before the cast, or it would turn into a huge size and keep
  // everyone.
  const size_t keep = static_cast<size_t>(std::max(0, count));
  while (instances_.size() > keep) {
    SceneObject* instance = instances_.back().Get();
    // Unlisted before Destroy, so an OnBattleMoverDestroy call for this instance finds no entry
    // and raises no OnInstanceRemoved.
    instances_.pop_back();
    if (instance) GetEngine().Destroy(*instance);
  }
  CheckIsAreaEmpty();
}

void BattleArea::AddInstance(SceneObject* instance) {
  if (std::find(instances_.begin(), instances_.end(), instance) != instances_.end()) return;
  instances_.emplace_back(instance);
}

void BattleArea::OnBattleMoverDestroy(SceneObject* instance) {
  if (!Active() || !instance || !instance->GetComponent<BattleMover>()) return;
  const auto it = std::find(instances_.begin(), instances_.end(), instance);
  if (it != instances_.end()) {
    instances_.erase(it);
    OnInstanceRemoved.Invoke();
  }
  CheckIsAreaEmpty();
}

void BattleArea::CheckIsAreaEmpty() {
  if (!Active() || isEmpty_ || !instances_.empty()) return;
  // Set before the signal, so a listener that leads back here cannot raise it twice.
  isEmpty_ = true;
  onAreaEmpty.Invoke();
}

void BattleArea::SetComplete() {
  if (!Active() || isComplete_) return;
  isComplete_ = true;
  RaiseCompleted(0);
}

std::vector<BattleNode*> BattleArea::GetNodesOfType(BattleNode::NodeType type) const {
  std::vector<BattleNode*> out;
  GetNodesOfType(type, out);
  return out;
}

void BattleArea::GetNodesOfType(BattleNode::NodeType type, std::vector<BattleNode*>& out) const {
  out.clear();
  for (const Ref<BattleNode>& ref : battleNodes_)
    if (BattleNode* node = ref.Get(); node && node->nodeType == type) out.push_back(node);
}

void BattleArea::Describe(KindBuilder<BattleArea>& k) {
  // Not described through its PathArea base: combat kinds are registered before the levels ones.
  k.Op("Enter", &BattleArea::Enter);
  k.Field("additionalInstances", &BattleArea::additionalInstances);
  k.Field("OnInit", &BattleArea::OnInit);
  k.Field("OnEnter", &BattleArea::OnEnter);
  k.Field("OnInstanceRemoved", &BattleArea::OnInstanceRemoved);
  k.Field("onAreaEmpty", &BattleArea::onAreaEmpty);
  k.Op("Init", &BattleArea::Init);
  k.Op("SpawnEnnemies", &BattleArea::SpawnEnnemies);
  k.Op("AddInstance", &BattleArea::AddInstance);
  k.Op("KeepFirst", &BattleArea::KeepFirst);
  k.Op("OnBattleMoverDestroy", &BattleArea::OnBattleMoverDestroy);
  k.Op("CheckIsAreaEmpty", &BattleArea::CheckIsAreaEmpty);
  k.Op("SetComplete", &BattleArea::SetComplete);
}

}  // namespace yg
