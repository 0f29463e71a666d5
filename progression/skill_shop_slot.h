#pragma once
// SkillShopSlot: offers a random skill; buying it replaces the equipped skill.

#include <string>
#include <string_view>

#include "platform/reactive/shared_value.h"
#include "progression/shop_slot.h"
#include "skills/skill_base.h"
#include "skills/skill_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class SkillShopSlot : public ShopSlot {
 public:
  static constexpr std::string_view kKindName = "SkillShopSlot";
  static void Describe(KindBuilder<SkillShopSlot>& k);

  struct ShopSkill {
    static void Describe(KindBuilder<ShopSkill>& k);
    Ref<SkillBase> skill;
    int price = 0;
  };

  Ref<SkillDatabase> database;
  // The equipped skill's ID.
  Ref<SharedValue<std::string>> skill;
  ShopSkill shopSkill;

  // A new offer of `offered` at a fresh price.
  void SetSkill(SkillBase* offered);
  void Clicked() override;
  // Equips the skill and takes the price, then the base Use; refused without the gold.
  void Use() override;

  void OnEnabled() override;
};

}  // namespace yg
