/*
 * Runs an attack as two timers with the animation between them. PrepareAttack starts the first,
 * whose completion raises OnBeforeAttack and sets the animator trigger; StartTimerAfterAttack,
 * called when the attack state exits, starts the second, which ends in OnAttackComplete. OnEnabled
 * ties the timers to their completions and OnFrame moves them on. Nothing here begins another
 * attack by itself: PrepareAttack has to be called again.
 */
#include "combat/enemy_behaviour.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void EnemyBehaviour::PrepareAttack() { beforeAttack.Start(timeBeforeAttack); }

void EnemyBehaviour::StartTimerAfterAttack() { afterAttack.Start(timeAfterAttack); }

void EnemyBehaviour::OnBeforeAttackComplete() {
  OnBeforeAttack.Invoke();
  // The reference is read after the signal, so an OnBeforeAttack handler can still change which
  // animation is triggered.
  if (EnemyBehaviourAnimation* animation = enemyBehaviourAnimation.Get()) animation->SetAnimatorTrigger();
  else LogError("EnemyBehaviour on " + Name() + " has no enemyBehaviourAnimation to trigger");
}

void EnemyBehaviour::OnAfterAttackComplete() { OnAttackComplete.Invoke(); }

void EnemyBehaviour::OnAttackChanged(bool /*attacking*/) {}

void EnemyBehaviour::OnCreated() {
  // Remembers the object actually subscribed to: enemyBehaviourAnimation is public and may be
  // reassigned, and OnDestroyed must remove the listener from this one.
  subscribed_ = enemyBehaviourAnimation;
  if (EnemyBehaviourAnimation* animation = subscribed_.Get())
    attackChanged_ = animation->OnAttack.AddListener([this](bool attacking) { OnAttackChanged(attacking); });
}

void EnemyBehaviour::OnEnabled() {
  beforeAttack.Assign([this] { OnBeforeAttackComplete(); });
  afterAttack.Assign([this] { OnAfterAttackComplete(); });
}

void EnemyBehaviour::OnFrame() {
  const float dt = GetEngine().GetTime().deltaTime;
  beforeAttack.Tick(dt);
  afterAttack.Tick(dt);
}

void EnemyBehaviour::OnDestroyed() {
  // The listener captures this component, so it must not outlive it.
  if (EnemyBehaviourAnimation* animation = subscribed_.Get()) animation->OnAttack.RemoveListener(attackChanged_);
  subscribed_ = nullptr;
}

void EnemyBehaviour::Describe(KindBuilder<EnemyBehaviour>& k) {
  k.Field("enemyBehaviourAnimation", &EnemyBehaviour::enemyBehaviourAnimation);
  k.Field("timeBeforeAttack", &EnemyBehaviour::timeBeforeAttack);
  k.Field("timeAfterAttack", &EnemyBehaviour::timeAfterAttack);
  k.Field("OnBeforeAttack", &EnemyBehaviour::OnBeforeAttack);
  k.Field("OnAttackComplete", &EnemyBehaviour::OnAttackComplete);
  k.Op("PrepareAttack", &EnemyBehaviour::PrepareAttack);
  k.Op("StartTimerAfterAttack", &EnemyBehaviour::StartTimerAfterAttack);
}

}  // namespace yg
