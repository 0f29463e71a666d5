#pragma once
// EnemyBehaviourAnimation: an enemy's attack animation and the weapon collider its strike
// frames switch on and off.

#include <string_view>

#include "platform/animation/animator.h"
#include "platform/animation/animator_hash.h"
#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "platform/physics/collider.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyBehaviourAnimation : public Component {
 public:
  static constexpr std::string_view kKindName = "EnemyBehaviourAnimation";
  // Describes its authored fields and the operations wiring (and animation events) may call.
  static void Describe(KindBuilder<EnemyBehaviourAnimation>& k);

  Ref<Animator> animator;
  // The trigger that starts the attack animation.
  AnimatorHash attackParameter;
  // The weapon's collider, enabled only while striking.
  Ref<Collider> attackCollider;
  // Raised with true when the strike starts and false when it stops.
  BoolSignal OnAttack;

  // Attack(true).
  void StartAttack() { Attack(true); }
  // Attack(false).
  void StopAttack() { Attack(false); }
  // Enables or disables attackCollider (an error is logged when there is none), then raises
  // OnAttack with `value`.
  void Attack(bool value);
  // Sets the attackParameter trigger on the animator (an error is logged when there is none).
  void SetAnimatorTrigger();
};

}  // namespace yg
