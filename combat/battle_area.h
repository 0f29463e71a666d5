#pragma once
// BattleArea: the area of a battle's path node. It spawns the enemies through its nodes, keeps
// the fighting instances, reports once when none is left and completes once when told to.

#include <string_view>
#include <vector>

#include "combat/battle_node.h"
#include "levels/path_area.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BattleArea : public PathArea {
 public:
  static constexpr std::string_view kKindName = "BattleArea";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BattleArea>& k);

  // Objects already in the scene that fight like spawned enemies; appended after spawning.
  std::vector<Ref<SceneObject>> additionalInstances;
  // Raised after the enemies were spawned.
  Signal<> OnInit;
  // Raised when the area is entered.
  Signal<> OnEnter;
  // Raised when a fighting instance is removed.
  Signal<> OnInstanceRemoved;
  // Raised once when the active area has no fighting instance left.
  Signal<> onAreaEmpty;

  // The battle nodes on this object and its active descendants, in hierarchy order.
  const std::vector<Ref<BattleNode>>& BattleNodes() const { return battleNodes_; }
  // The fighting instances in insertion order; destroyed ones read as none.
  const std::vector<Ref<SceneObject>>& Instances() const { return instances_; }
  bool IsEmpty() const { return isEmpty_; }
  bool IsComplete() const { return isComplete_; }

  // Becomes active, then raises OnEnter.
  void Enter() override;
  // SpawnEnnemies, OnInit, then CheckIsAreaEmpty.
  void Init();
  // Refills Instances from the Ennemy nodes' spawns, then the additional instances.
  void SpawnEnnemies();
  // Sends away every fighting instance after the first `count` (a battle made smaller, the
  // first one that teaches): they are unlisted and destroyed, none of them having fought.
  void KeepFirst(int count);
  // Appends `instance` unless already listed.
  void AddInstance(SceneObject* instance);
  // While active, unlists a dead enemy carrying a BattleMover and checks for emptiness.
  void OnBattleMoverDestroy(SceneObject* instance);
  // While active and not yet reported, raises onAreaEmpty when no instance is listed.
  void CheckIsAreaEmpty();
  // While active and not yet complete, raises OnCompleted with node index 0.
  void SetComplete();
  // The live battle nodes of `type`, in array order.
  std::vector<BattleNode*> GetNodesOfType(BattleNode::NodeType type) const;
  // The same, written into `out` (cleared first), so a caller can reuse its buffer.
  void GetNodesOfType(BattleNode::NodeType type, std::vector<BattleNode*>& out) const;

  // Gathers the battle nodes.
  void OnCreated() override;
  // Init.
  void OnFirstRun() override;

 private:
  std::vector<Ref<BattleNode>> battleNodes_;
  std::vector<Ref<SceneObject>> instances_;
  bool isEmpty_ = false;
  bool isComplete_ = false;
};

}  // namespace yg
