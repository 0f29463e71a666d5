/*
 * Holds an enemy's charge and carries its body from one battle node to another. SetNode occupies
 * the node, stores both ends of the trip and starts the timer; OnFrame advances the timer and
 * blends the position, and completion comes back through OnTimerComplete. prepareAttack tells an
 * attack trip from a trip home, and ResetNode relies on SetNode to start the latter. OnEnabled has
 * to run before a travel ends, as it connects the timer to OnTimerComplete.
 */
#include "combat/battle_mover.h"

#include <algorithm>

#include "combat/battle_node.h"
#include "foundation/math_utility.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

float BattleMover::FilledEnergy() const {
  // A bar of no size counts as full rather than dividing by zero.
  return energyBar > 0 ? static_cast<float>(energy_) / static_cast<float>(energyBar) : 1.0f;
}

void BattleMover::SetEnergy(int value) {
  // The inner max keeps the upper bound from falling below 0, which std::clamp does not allow.
  // With a bar of 20, a value of 25 is stored as 20 and the signal carries 1.0.
  energy_ = std::clamp(value, 0, std::max(energyBar, 0));
  OnEnergyChangedClamped.Invoke(FilledEnergy());
}

// Saturating keeps a huge amount from overflowing int before SetEnergy clamps the sum.
void BattleMover::AddEnergy(int amount) { SetEnergy(MathUtility::SaturatingAdd(energy_, amount)); }

void BattleMover::SetBaseNode(BattleNode* node) { baseNode_ = node; }

void BattleMover::SetNode(BattleNode* node) {
  if (!node) return;
  currentNode_ = node;
  node->SetOccupied(&Owner());
  prepareAttack = true;
  startPosition = BodyPosition();
  endPosition = node->GetTransform().Position();
  move.Start(1.0f);
}

void BattleMover::ResetNode() {
  BattleNode* previous = currentNode_.Get();
  if (!previous) {
    OnAttackNode.Invoke();
    return;
  }
  // SetNode overwrites currentNode_ and sets prepareAttack, so the old node is saved beforehand
  // and the flag is cleared afterwards.
  SetNode(baseNode_.Get());
  prepareAttack = false;
  // Comes last so that OnLeft handlers, such as the one calling BattleSystem::LaunchNext, run when
  // the trip home is already set up.
  previous->Left();
}

void BattleMover::OnTimerComplete() {
  if (prepareAttack) OnAttackNode.Invoke();
}

void BattleMover::Freeze(bool freeze) {
  canTick = !freeze;
  if (freeze) SetEnergy(0);
}

void BattleMover::OnEnabled() {
  move.Assign([this] { OnTimerComplete(); });
}

void BattleMover::OnFrame() {
  // At moveSpeed 2, a frame of 0.1 seconds adds 0.2 to a travel of length 1, so five such frames
  // finish it.
  if (canTick) move.Tick(GetEngine().GetTime().deltaTime * moveSpeed);
  if (!moveToAttack) {
    // One full unit covers the 1.0 duration given in SetNode at once, whatever canTick says.
    move.Tick(1.0f);
    return;
  }
  if (move.IsComplete()) return;
  MoveBody(Vector3::Lerp(startPosition, endPosition, moveCurve.Evaluate(move.Value())));
}

Vector3 BattleMover::BodyPosition() const {
  if (Rigidbody* body = rigidbody.Get()) return body->Position();
  return GetTransform().Position();
}

void BattleMover::MoveBody(const Vector3& position) {
  if (Rigidbody* body = rigidbody.Get()) body->MovePosition(position);
  else GetTransform().SetPosition(position);
}

void BattleMover::Describe(KindBuilder<BattleMover>& k) {
  k.Field("rigidbody", &BattleMover::rigidbody);
  k.Field("energyBar", &BattleMover::energyBar).Range(1, 1'000'000);
  k.Field("OnEnergyChangedClamped", &BattleMover::OnEnergyChangedClamped);
  k.Field("moveSpeed", &BattleMover::moveSpeed);
  k.Field("moveCurve", &BattleMover::moveCurve);
  k.Field("moveToAttack", &BattleMover::moveToAttack);
  k.Field("OnAttackNode", &BattleMover::OnAttackNode);
  k.Op("SetEnergy", &BattleMover::SetEnergy);
  k.Op("AddEnergy", &BattleMover::AddEnergy);
  k.Op("ResetEnergy", &BattleMover::ResetEnergy);
  k.Op("SetBaseNode", &BattleMover::SetBaseNode);
  k.Op("SetNode", &BattleMover::SetNode);
  k.Op("ResetNode", &BattleMover::ResetNode);
  k.Op("SetCanTick", &BattleMover::SetCanTick);
  k.Op("Freeze", &BattleMover::Freeze);
}

}  // namespace yg
