/*
 * Decides the attack side from shield index 1 alone; the first shield counts toward the required
 * two, but its facing is not read.
 */
#include "combat/shield_choose_attack.h"

#include "platform/reflect.h"

namespace yg {

void ShieldChooseAttack::ChooseAttackSide() {
  Damageable* d = shieldDamager.Get();
  const size_t count = d ? d->Shields().size() : 0;
  // A missing damageable counts as zero shields and takes the same error path. Returning here
  // keeps index 1 in range.
  if (count < 2) {
    LogError("ShieldChooseAttack needs two shields, found " + std::to_string(count));
    return;
  }
  // Any facing but Right writes false, which also clears a true left by an earlier choice.
  if (Animator* a = animator.Get()) a->SetBool(leftAttackParameter.Hash(), d->Shields()[1].direction == Direction::Right);
}

void ShieldChooseAttack::Describe(KindBuilder<ShieldChooseAttack>& k) {
  k.Field("animator", &ShieldChooseAttack::animator);
  k.Field("leftAttackParameter", &ShieldChooseAttack::leftAttackParameter);
  k.Field("shieldDamager", &ShieldChooseAttack::shieldDamager);
  k.Op("ChooseAttackSide", &ShieldChooseAttack::ChooseAttackSide);
}

}  // namespace yg
