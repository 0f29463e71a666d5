#pragma once
// Damageable: what a damager hits. Its shields block attacks they face; a hit that lands turns
// the shields and is published as signals for the defense and health to take.

#include <string_view>
#include <vector>

#include "combat/direction.h"
#include "combat/shield.h"
#include "foundation/observable.h"
#include "platform/engine/run_state.h"
#include "platform/engine/scene_object.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// Takes no hit while IsObservable is false.
class Damageable : public Observable {
 public:
  static constexpr std::string_view kKindName = "Damageable";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Damageable>& k);

  std::vector<Shield> shields;
  // The damage amount of a hit that landed.
  IntSignal onDamage;
  // The attack direction of a hit that landed, raised after the shields turned.
  DirectionSignal onDamageDirection;
  // A hit was blocked by a shield.
  Signal<> onProtect;
  // The hit position of a hit that landed.
  Vector3Signal onHitPosition;

  const std::vector<Shield>& Shields() const { return shields; }
  // What dealt the last hit that landed (the striking weapon's object), if it is still there.
  SceneObject* LastHitBy() const { return lastHitBy_->Get(); }
  // The next hit comes from `source` (a weapon says so before it hits).
  void NoteSource(SceneObject* source) { *pendingSource_ = source; }

  // A blocked hit raises onProtect only. A hit that lands turns the shields, then raises
  // onDamageDirection, onDamage and onHitPosition in that order. A shield that cannot turn
  // throws "RandomItem() Error" and the hit is lost.
  void Damage(int damage, Direction direction, Vector3 hitPosition);
  // Whether a shield, in order, faces Inverse(direction); false without shields.
  bool TryProtect(Direction direction) const;
  // Walks the shields forwards or backwards (even odds) and turns each to one of its available
  // directions drawn at random, never the one just given to the shield before it in the walk.
  void RandomizeDirections();
  // Up and Down swap, Right and Left swap; anything else gives None.
  static Direction Inverse(Direction direction) { return InverseDirection(direction); }

 private:
  RunState<Ref<SceneObject>> pendingSource_;
  RunState<Ref<SceneObject>> lastHitBy_;
};

}  // namespace yg
