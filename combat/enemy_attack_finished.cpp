/*
 * Closes the attack sequence: EnemyBehaviour sets the animator trigger when its wind-up ends, and
 * the exit from the state reports back here.
 */
#include "combat/enemy_attack_finished.h"

#include "combat/enemy_behaviour.h"
#include "platform/animation/animator.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void EnemyAttackFinished::OnStateExit(Animator& animator) {
  // Searching upward lets the animator sit on a child of the object that holds the EnemyBehaviour.
  if (EnemyBehaviour* behaviour = animator.Owner().GetComponentInParent<EnemyBehaviour>())
    behaviour->StartTimerAfterAttack();
  else animator.LogError("EnemyAttackFinished found no EnemyBehaviour on " + animator.Name() + " or above it");
}

void EnemyAttackFinished::Describe(KindBuilder<EnemyAttackFinished>& k) { k.Base<StateBehaviour>(); }

}  // namespace yg
