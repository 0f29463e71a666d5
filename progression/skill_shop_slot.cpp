/*
 * Each enabling draws a random skill and stores it with its price in shopSkill. A click passes
 * that offer to the shared popup, whose confirmation calls Use to charge the gold, write the
 * skill's ID and put the slot away.
 */
#include "progression/skill_shop_slot.h"

#include "foundation/array_utility.h"
#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void SkillShopSlot::OnEnabled() {
  if (!database) {
    LogWarning("SkillShopSlot on " + Name() + " has no database");
    return;
  }
  database->Initialize();
  SetSkill(ArrayUtility::RandomItem(database->Datas()).Get());
}

void SkillShopSlot::SetSkill(SkillBase* offered) {
  // Drawn once and kept in both price fields, so the slot, the popup and the payment agree on one
  // amount.
  const int offerPrice = GeneratePrice();
  shopSkill.skill = offered;
  shopSkill.price = offerPrice;
  preview = offered ? offered->Icon() : std::string();
  slotName = offered ? offered->SkillName() : std::string();
  price = offerPrice;
  UpdateUI();
}

void SkillShopSlot::Clicked() {
  SkillBase* offered = shopSkill.skill.Get();
  if (!buyPopup || !offered) return;
  // CanBuy only sets the button's lock as of this click; Pay checks the gold again on
  // confirmation.
  buyPopup->SetupPopup(offered->Icon(), offered->SkillName(), offered->Description(), shopSkill.price,
                       CanBuy(shopSkill.price), [this] { Use(); });
}

void SkillShopSlot::Use() {
  SkillBase* offered = shopSkill.skill.Get();
  // A bought slot is put away until it draws its next offer.
  if (!offered || !Owner().ActiveSelf()) return;
  // Payment comes first: a refusal leaves the equipped skill unchanged and the slot still on
  // offer.
  if (!Pay(shopSkill.price, offered->ID())) return;
  if (skill) skill->SetValue(offered->ID());
  ShopSlot::Use();
}

void SkillShopSlot::ShopSkill::Describe(KindBuilder<ShopSkill>& k) {
  k.Field("skill", &ShopSkill::skill);
  k.Field("price", &ShopSkill::price);
}

void SkillShopSlot::Describe(KindBuilder<SkillShopSlot>& k) {
  k.Base<ShopSlot>();
  k.Field("database", &SkillShopSlot::database);
  k.Field("skill", &SkillShopSlot::skill);
  k.Field("shopSkill", &SkillShopSlot::shopSkill);
}

}  // namespace yg
