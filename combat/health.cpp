/*
 * Moves hit points up and down and announces each hurt and heal. Both do nothing unless isAlive
 * holds; Hurt clears that flag at zero and Revive sets it again. Both write the raw sum, raise
 * their signals and only then clamp, so listeners may briefly read hit points below 0 or above the
 * maximum.
 */
#include "combat/health.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/math_utility.h"
#include "platform/reflect.h"

namespace yg {

namespace {
// Extreme authored amounts must not wrap around.
int SaturatingAdd(int a, int64_t b) { return MathUtility::SaturatingAdd(a, b); }
}  // namespace

void Health::OnFirstRun() {
  if (autoHealOnStart) health.SetValue(MaxHealth());
}

void Health::Hurt(int dmg) {
  if (!IsAlive()) return;
  // Widened before the negation, because the lowest int has no positive counterpart.
  health.SetValue(SaturatingAdd(CurrentHealth(), -static_cast<int64_t>(dmg)));
  OnHurt.Invoke(dmg);
  if (dmg < hitPowerTreshold) OnSmallHurt.Invoke();
  else OnBigHurt.Invoke();
  // Read again after the signals, so a heal made by a listener can still prevent the death. With 5
  // hit points, a hurt of 12 goes to -7, raises OnHurt, then OnBigHurt at the default threshold,
  // and ends at 0.
  if (CurrentHealth() <= 0) {
    health.SetValue(0);
    isAlive.SetValue(false);
    OnDeath.Invoke();
  }
}

void Health::Heal(int amount) {
  if (!IsAlive()) return;
  health.SetValue(SaturatingAdd(CurrentHealth(), amount));
  OnHeal.Invoke(amount);
  if (CurrentHealth() >= MaxHealth()) health.SetValue(MaxHealth());
}

void Health::Revive(int amount) {
  // Set first, since Heal returns at once on a dead health.
  isAlive.SetValue(true);
  Heal(amount);
}

void Health::Revive(float fraction) {
  // In double: a float cannot hold every int, and the int maximum would round past it.
  const double amount = std::ceil(static_cast<double>(MaxHealth()) * std::clamp(static_cast<double>(fraction), 0.0, 1.0));
  // With a maximum of 5 and a fraction of 0.5, 2.5 is rounded up to 3.
  Revive(static_cast<int>(std::clamp<double>(amount, std::numeric_limits<int>::min(), std::numeric_limits<int>::max())));
}

float Health::GetHealthRatio() const {
  if (MaxHealth() <= 0) return 0.0f;
  return static_cast<float>(CurrentHealth()) / static_cast<float>(MaxHealth());
}

float Health::HealthDifference() const {
  // Subtracted in 64 bits, so a large maximum minus negative hit points cannot overflow.
  return static_cast<float>(static_cast<int64_t>(MaxHealth()) - CurrentHealth());
}

void Health::Describe(KindBuilder<Health>& k) {
  k.Field("maxHealth", &Health::maxHealth);
  k.Field("health", &Health::health);
  k.Field("isAlive", &Health::isAlive);
  k.Field("autoHealOnStart", &Health::autoHealOnStart);
  k.Field("hitPowerTreshold", &Health::hitPowerTreshold);
  k.Field("OnHurt", &Health::OnHurt);
  k.Field("OnHeal", &Health::OnHeal);
  k.Field("OnDeath", &Health::OnDeath);
  k.Field("OnSmallHurt", &Health::OnSmallHurt);
  k.Field("OnBigHurt", &Health::OnBigHurt);
  k.Op("Hurt", &Health::Hurt);
  k.Op("Heal", &Health::Heal);
  k.Op("Revive", static_cast<void (Health::*)(int)>(&Health::Revive));
  k.Op("Revive", static_cast<void (Health::*)(float)>(&Health::Revive));
}

}  // namespace yg
