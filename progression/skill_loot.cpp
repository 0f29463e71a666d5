/*
 * Turns taken loot into an equipped skill. Both forms of Take end in the same write to the shared
 * value, and each failed check returns before it.
 */
#include "progression/skill_loot.h"

#include "foundation/i_identifier.h"
#include "platform/reflect.h"

namespace yg {

void SkillLoot::Describe(KindBuilder<SkillLoot>& k) {
  DescribeLootFields<SkillLoot>(k);
  k.Op("Take", static_cast<void (SkillLoot::*)(DataAsset*)>(&SkillLoot::Take));
}

void SkillLoot::Take() { Take(defaultLoot.Get()); }

void SkillLoot::Take(DataAsset* skillAsset) {
  SharedValue<std::string>* equipped = appliedAsset.Get();
  if (!equipped) {
    LogWarning("SkillLoot has no appliedAsset to equip to");
    return;
  }
  // A null asset also casts to null, so the branch below handles both cases and picks the message
  // by skillAsset.
  const auto* skill = dynamic_cast<const IIdentifier<std::string>*>(skillAsset);
  if (!skill) {
    LogWarning(skillAsset ? "SkillLoot: " + skillAsset->Name() + " is not a skill" : std::string("SkillLoot has no skill"));
    return;
  }
  equipped->SetValue(skill->ID());
}

}  // namespace yg
