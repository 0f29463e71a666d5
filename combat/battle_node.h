#pragma once
// BattleNode: one spot of a battle area, either an enemy's home (with the factory that spawns
// that enemy) or an attack spot; it records which enemy stands on it.

#include <string_view>

#include "combat/enemy_factory.h"
#include "platform/reflect/enum_names.h"
#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BattleNode : public Component {
 public:
  static constexpr std::string_view kKindName = "BattleNode";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BattleNode>& k);

  // An enemy's home node or an attack spot.
  enum class NodeType { Ennemy = 0, Attack = 1 };
  static constexpr EnumValue kNodeTypeNames[] = {{"Ennemy", 0}, {"Attack", 1}};
  // Content writes node types by name or number.
  friend std::span<const EnumValue> EnumNames(NodeType) { return kNodeTypeNames; }

  NodeType nodeType = NodeType::Ennemy;
  // Spawns this node's enemy; used by Ennemy nodes only.
  Ref<EnemyFactory> factory;
  // Raised with the enemy that has just taken the node.
  ObjectSignal OnOccupied;
  // Raised when the enemy standing on the node leaves it.
  Signal<> OnLeft;

  // The enemy whose home this node is, or nullptr.
  SceneObject* BaseEnnemy() const { return state_->baseEnnemy.Get(); }
  // The enemy standing on the node now, or nullptr.
  SceneObject* CurrentEnnemy() const { return state_->currentEnnemy.Get(); }
  bool Occupied() const { return state_->occupied; }

  // Spawns through the factory unless occupied; the spawned enemy (BaseEnnemy), or nullptr.
  SceneObject* SpawnEnnemy();
  // Factory spawn handler: `enemy` becomes BaseEnnemy and its mover's home is this node.
  void SetBaseNode(SceneObject* enemy);
  // `enemy` takes the node: reparented under it (world position kept), then OnOccupied.
  void SetOccupied(SceneObject* enemy);
  // Sets the occupied flag only.
  void SetOccupied(bool occupied);
  // The standing enemy leaves: cleared, then OnLeft.
  void Left();
  // As Left(), only when `enemy` is the one standing here.
  void Left(SceneObject* enemy);

  // Ennemy nodes listen to their factory's spawns.
  void OnCreated() override;
  // Stops listening to the factory.
  void OnDestroyed() override;

 private:
  // The enemies and the factory subscription belong to this node: a template copy has no
  // enemies and does not listen to the original's factory.
  struct State {
    Ref<SceneObject> baseEnnemy;
    Ref<SceneObject> currentEnnemy;
    bool occupied = false;
    Ref<EnemyFactory> linkedFactory;
    CallbackId spawnId{};
  };
  RunState<State> state_;
};

}  // namespace yg
