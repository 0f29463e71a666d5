#pragma once
// Health: hit points that hits take away, heals give back, and that die at zero.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

template <typename T>
class KindBuilder;

// Alive until a hurt brings the hit points to 0 or below; a dead health ignores hurts and heals
// until it is revived. Hit points may live in shared values that widgets and saves see.
class Health : public Component {
 public:
  static constexpr std::string_view kKindName = "Health";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Health>& k);

  ValueRef<int> maxHealth = 1;
  // The current hit points.
  ValueRef<int> health = 1;
  ValueRef<bool> isAlive = true;
  // Fills the hit points to the maximum before the first frame, silently.
  bool autoHealOnStart = true;
  // A hurt below this is small, a hurt of at least this is big.
  int hitPowerTreshold = 10;

  // The damage taken by a hurt.
  IntSignal OnHurt;
  // The amount asked for by a heal, before capping.
  IntSignal OnHeal;
  Signal<> OnDeath;
  Signal<> OnSmallHurt;
  Signal<> OnBigHurt;

  int MaxHealth() const { return maxHealth.Value(); }
  int CurrentHealth() const { return health.Value(); }
  bool IsAlive() const { return isAlive.Value(); }

  // Takes `dmg` off the hit points (alive only), raises OnHurt then the small or big hurt, and
  // dies when the hit points reach 0 or less (they are then set to 0).
  void Hurt(int dmg);
  // Adds `amount` (alive only), raises OnHeal, then caps the hit points at the maximum.
  void Heal(int amount);
  // Comes back to life, then heals `health`.
  void Revive(int health);
  // Revives with the smallest whole number not below MaxHealth x `fraction` (clamped to 0..1).
  void Revive(float fraction);
  // CurrentHealth / MaxHealth, or 0 when the maximum is 0 or less.
  float GetHealthRatio() const;
  // MaxHealth - CurrentHealth.
  float HealthDifference() const;

  void OnFirstRun() override;
};

}  // namespace yg
