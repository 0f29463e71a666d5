/*
 * Copies one shield's direction into an animator parameter, once on creation and again whenever
 * the damageable reports a landed hit. The listener is removed on destruction because it captures
 * this object.
 */
#include "combat/damageable_animator.h"

#include "platform/reflect.h"

namespace yg {

void DamageableAnimator::OnCreated() {
  if (Damageable* d = damageable.Get()) {
    // Remembered apart from the authored field, so removal reaches the object that was subscribed
    // to even if damageable is changed later.
    state_->subscribed = d;
    state_->subscription = d->onDamageDirection.AddListener([this](Direction dir) { DamageDirection(dir); });
  }
  // Shows the starting direction without waiting for a hit; None is a filler, as the argument is
  // ignored.
  DamageDirection(Direction::None);
}

void DamageableAnimator::OnDestroyed() {
  if (Damageable* d = state_->subscribed.Get()) d->onDamageDirection.RemoveListener(state_->subscription);
  state_->subscribed = nullptr;
  state_->subscription = 0;
}

void DamageableAnimator::DamageDirection(Direction) {
  Damageable* d = damageable.Get();
  if (!d) {
    LogError("DamageableAnimator has no damageable");
    return;
  }
  // Logged rather than thrown: this runs inside the damageable's hit signals, and a throw
  // there would cut the hit off before its damage is published.
  if (shieldIndex < 0 || static_cast<size_t>(shieldIndex) >= d->Shields().size()) {
    LogError("DamageableAnimator shieldIndex " + std::to_string(shieldIndex) + " names no shield (" +
             std::to_string(d->Shields().size()) + " shields)");
    return;
  }
  // A missing animator is skipped silently, whereas a missing damageable logs an error.
  if (Animator* a = animator.Get())
    a->SetInteger(shieldDirectionParameter, static_cast<int>(d->Shields()[shieldIndex].direction));
}

void DamageableAnimator::Describe(KindBuilder<DamageableAnimator>& k) {
  k.Field("damageable", &DamageableAnimator::damageable);
  k.Field("animator", &DamageableAnimator::animator);
  k.Field("shieldDirectionParameter", &DamageableAnimator::shieldDirectionParameter);
  k.Field("shieldIndex", &DamageableAnimator::shieldIndex);
  k.Op("DamageDirection", &DamageableAnimator::DamageDirection);
}

}  // namespace yg
