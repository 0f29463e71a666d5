#pragma once
// EnemyAttackFinished: on an enemy's attack state; leaving the state starts the enemy's
// recovery.

#include "platform/animation/state_behaviour.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyAttackFinished : public StateBehaviourKind<EnemyAttackFinished> {
 public:
  std::string_view KindName() const override { return "EnemyAttackFinished"; }
  // Describes the kind (it has no fields).
  static void Describe(KindBuilder<EnemyAttackFinished>& k);

  // Calls StartTimerAfterAttack on the EnemyBehaviour of the animator's object or its nearest
  // ancestor; logs an error when there is none.
  void OnStateExit(Animator& animator) override;
};

}  // namespace yg
