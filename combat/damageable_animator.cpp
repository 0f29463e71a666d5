#include "combat/damageable_animator.h"

#include "platform/reflect.h"

namespace yg {

DamageableAnimator::DamageableAnimator(const DamageableAnimator& other)
    : Component(other),
      damageable(other.damageable),
      animator(other.animator),
      shieldDirectionParameter(other.shieldDirectionParameter),
      shieldIndex(other.shieldIndex) {}

void DamageableAnimator::OnCreated() {
  if (Damageable* d = damageable.Get()) {
    subscribed_ = d;
    subscription_ = d->onDamageDirection.AddListener([this](Direction dir) { DamageDirection(dir); });
  }
  DamageDirection(Direction::None);
}

void DamageableAnimator::OnDestroyed() {
  if (Damageable* d = subscribed_.Get()) d->onDamageDirection.RemoveListener(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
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
