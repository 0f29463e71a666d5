#pragma once
// BattleMover: an enemy's part of the battle loop: its energy bar, charged by the battle
// system, and its timed, curve-shaped travel between battle nodes.

#include <string_view>

#include "combat/battle_node.h"
#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/math/easing_curve.h"
#include "platform/physics/rigidbody.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class BattleMover : public Component {
 public:
  static constexpr std::string_view kKindName = "BattleMover";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<BattleMover>& k);

  // The body moved kinematically; without one the object's transform is moved.
  Ref<Rigidbody> rigidbody;
  // Size of the energy bar; expected to be at least 1.
  int energyBar = 20;
  // Raised with FilledEnergy after every change made through the energy setters.
  FloatSignal OnEnergyChangedClamped;
  // A travel takes 1 / moveSpeed seconds of scaled time.
  float moveSpeed = 1.0f;
  // Maps travel progress to the blend between start and end position.
  EasingCurve moveCurve = EasingCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
  // When false the body never moves and every travel completes at the next frame.
  bool moveToAttack = true;
  // Raised on arrival at an attack spot (and by ResetNode when never sent).
  Signal<> OnAttackNode;
  // True while the current travel is a travel to attack.
  bool prepareAttack = false;
  // The travel timer; complete when idle.
  Timer move{1.0f};
  // When false the travel timer does not advance with time.
  bool canTick = true;
  // Ends of the current travel.
  Vector3 startPosition = Vector3::zero;
  Vector3 endPosition = Vector3::zero;

  int MaxEnergy() const { return energyBar; }
  int Energy() const { return energy_; }
  // Energy / energyBar (1 for a bar of zero size).
  float FilledEnergy() const;
  bool FullEnergy() const { return energy_ == energyBar; }
  BattleNode* BaseNode() const { return baseNode_.Get(); }
  BattleNode* CurrentNode() const { return currentNode_.Get(); }

  // Stores `value` clamped to 0..energyBar, then raises OnEnergyChangedClamped.
  void SetEnergy(int value);
  // SetEnergy(Energy + amount).
  void AddEnergy(int amount);
  // SetEnergy(0).
  void ResetEnergy() { SetEnergy(0); }
  void SetBaseNode(BattleNode* node);
  // Occupies `node` and starts a travel to attack to it; nothing for nullptr.
  void SetNode(BattleNode* node);
  // Travels home (arriving raises nothing) and frees the current node; with no current node
  // only raises OnAttackNode.
  void ResetNode();
  // Completion of `move`: OnAttackNode when the travel was to attack.
  void OnTimerComplete();
  void SetCanTick(bool value) { canTick = value; }
  // canTick = !freeze; freezing also empties the bar.
  void Freeze(bool freeze);

  // Binds the travel timer's completion.
  void OnEnabled() override;
  // Advances and applies the travel.
  void OnFrame() override;

 private:
  Vector3 BodyPosition() const;
  void MoveBody(const Vector3& position);

  int energy_ = 0;
  Ref<BattleNode> baseNode_;
  Ref<BattleNode> currentNode_;
};

}  // namespace yg
