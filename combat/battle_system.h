#pragma once
// BattleSystem: the battle loop's per-frame energy pass, which charges the waiting enemies one
// point per frame and sends one full enemy at a time to a random attack spot.

#include <string_view>
#include <utility>
#include <vector>

#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "levels/path_node.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"

namespace yg {

template <typename T>
class KindBuilder;

class BattleSystem : public Component {
 public:
  static constexpr std::string_view kKindName = "BattleSystem";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BattleSystem>& k);

  // The battle's area; when unset, the one on this object.
  Ref<BattleArea> battleArea;
  // Start by itself when the character arrives at the enclosing path node.
  bool autoLinkPathNode = true;

  bool BattleStarted() const { return state_->battleStarted; }
  bool BattlePaused() const { return state_->battlePaused; }
  // True from sending an enemy to attack until an attack node reports it left.
  bool EnemyIsAttacking() const { return state_->enemyIsAttacking; }
  // The mover the last energy pass inspected.
  BattleMover* CurrentMover() const { return state_->battleMover.Get(); }

  // Listens to the attack nodes, starts the loop, then checks the area for emptiness.
  void StartBattle();
  // Lets the next enemy go.
  void LaunchNext();
  // Pauses charging.
  void EndBattle() { state_->battlePaused = true; }
  // Resumes charging.
  void RestartBattle() { state_->battlePaused = false; }
  // One pass: charges movers in Instances order and sends the first full one to attack.
  // Throws "RandomItem() Error" when a mover is full and the area has no attack node.
  void HandleEnergySystem();
  // Takes the area on this object when none is set; logs an error when there is none.
  void LinkBattleArea();
  // With autoLinkPathNode, starts the battle on the nearest enclosing path node's OnEnter.
  void LinkPathNode();
  // Subscribes LaunchNext to the OnLeft of every attack node (once each).
  void SubscribeAttackNode();
  // Undoes SubscribeAttackNode.
  void UnsubscribeAttackNode();

  // Links the area and the path node.
  void OnCreated() override;
  // Runs the energy pass.
  void OnFrame() override;
  // Unsubscribes from the path node and the attack nodes.
  void OnDestroyed() override;

 private:
  // The loop's progress and subscriptions belong to this system: a template copy starts idle
  // and unsubscribed.
  struct State {
    bool battleStarted = false;
    bool battlePaused = false;
    bool enemyIsAttacking = false;
    Ref<BattleMover> battleMover;
    Ref<PathNode> pathNode;
    CallbackId pathNodeId{};
    std::vector<std::pair<Ref<BattleNode>, CallbackId>> attackNodeIds;
    std::vector<BattleNode*> attackNodes;  // reused by the energy pass
  };
  RunState<State> state_;
};

}  // namespace yg
