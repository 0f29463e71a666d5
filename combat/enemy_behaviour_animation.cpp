/*
 * Carries the attack to the animator and back. SetAnimatorTrigger starts the animation;
 * StartAttack and StopAttack, which animation events may call, both pass through Attack, the one
 * place that switches the collider and raises OnAttack.
 */
#include "combat/enemy_behaviour_animation.h"

#include "platform/reflect.h"

namespace yg {

void EnemyBehaviourAnimation::Attack(bool value) {
  if (Collider* collider = attackCollider.Get()) collider->SetEnabled(value);
  else LogError("EnemyBehaviourAnimation on " + Name() + " has no attackCollider");
  // Raised after the switch, so listeners find the collider already in its new state. A missing
  // collider does not hold the signal back.
  OnAttack.Invoke(value);
}

void EnemyBehaviourAnimation::SetAnimatorTrigger() {
  if (Animator* a = animator.Get()) a->SetTrigger(attackParameter.Hash());
  else LogError("EnemyBehaviourAnimation on " + Name() + " has no animator");
}

void EnemyBehaviourAnimation::Describe(KindBuilder<EnemyBehaviourAnimation>& k) {
  k.Field("animator", &EnemyBehaviourAnimation::animator);
  k.Field("attackParameter", &EnemyBehaviourAnimation::attackParameter);
  k.Field("attackCollider", &EnemyBehaviourAnimation::attackCollider);
  k.Field("OnAttack", &EnemyBehaviourAnimation::OnAttack);
  k.Op("StartAttack", &EnemyBehaviourAnimation::StartAttack);
  k.Op("StopAttack", &EnemyBehaviourAnimation::StopAttack);
  k.Op("Attack", &EnemyBehaviourAnimation::Attack);
  k.Op("SetAnimatorTrigger", &EnemyBehaviourAnimation::SetAnimatorTrigger);
}

}  // namespace yg
