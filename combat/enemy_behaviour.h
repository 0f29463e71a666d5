#pragma once
// EnemyBehaviour: the timing of an enemy's attack: a wind-up before the attack animation is
// triggered and a recovery after its attack state is left.

#include <string_view>

#include "combat/enemy_behaviour_animation.h"
#include "foundation/timer.h"
#include "platform/engine/component.h"
#include "platform/object/object.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

class EnemyBehaviour : public Component {
 public:
  static constexpr std::string_view kKindName = "EnemyBehaviour";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<EnemyBehaviour>& k);

  Ref<EnemyBehaviourAnimation> enemyBehaviourAnimation;
  // Seconds of scaled time between PrepareAttack and the attack trigger.
  float timeBeforeAttack = 2;
  // Seconds of scaled time between leaving the attack state and OnAttackComplete.
  float timeAfterAttack = 0;
  // Raised when the wind-up ends, before the trigger is set.
  Signal<> OnBeforeAttack;
  // Raised when the recovery ends.
  Signal<> OnAttackComplete;
  // The wind-up and the recovery; idle until started.
  Timer beforeAttack{1.0f};
  Timer afterAttack{1.0f};

  // Starts (or restarts from zero) the wind-up of timeBeforeAttack.
  void PrepareAttack();
  // Starts the recovery of timeAfterAttack.
  void StartTimerAfterAttack();
  // End of the wind-up: raises OnBeforeAttack, then sets the attack trigger.
  void OnBeforeAttackComplete();
  // End of the recovery: raises OnAttackComplete.
  void OnAfterAttackComplete();
  // Hears enemyBehaviourAnimation's OnAttack; does nothing.
  void OnAttackChanged(bool attacking);

  // Subscribes OnAttackChanged to OnAttack.
  void OnCreated() override;
  // Binds the timers' completions.
  void OnEnabled() override;
  // Advances both timers by the scaled frame time.
  void OnFrame() override;
  // Unsubscribes from OnAttack.
  void OnDestroyed() override;

 private:
  Ref<EnemyBehaviourAnimation> subscribed_;
  CallbackId attackChanged_ = 0;
};

}  // namespace yg
