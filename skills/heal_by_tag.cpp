/*
 * Finds the tagged object afresh on every Heal and keeps no target between calls, so a hero
 * replaced since the last heal is still reached.
 */
#include "skills/heal_by_tag.h"

#include "combat/health.h"
#include "platform/reflect.h"
#include "skills/hook_effect.h"

namespace yg {

void HealByTag::Heal() {
  const std::string& wanted = tag.Value();
  // An unset tag ends the call without a warning.
  if (wanted.empty()) return;
  SceneObject* target = detail::FindObjectWithTag(GetEngine(), wanted, scratch_);
  if (!target) return;
  if (Health* health = target->GetComponentInChildren<Health>()) health->Heal(amount.Value());
  else LogWarning("HealByTag found " + target->Name() + " without a Health");
}

void HealByTag::Describe(KindBuilder<HealByTag>& k) {
  k.Field("tag", &HealByTag::tag);
  k.Field("amount", &HealByTag::amount);
  k.Op("Heal", &HealByTag::Heal);
}

}  // namespace yg
