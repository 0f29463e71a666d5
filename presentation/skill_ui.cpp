/*
 * Shows the equipped skill's icon and its cooldown as a fill amount. Creation subscribes UpdateUI
 * to changes of the skill id and of the cooldown, so it runs at each cooldown change and avoids
 * repeating work. The shared state remembers what was subscribed, along with the last id not
 * found.
 */
#include "presentation/skill_ui.h"

#include "platform/reflect.h"
#include "platform/ui/image.h"
#include "presentation/equipment_lookup.h"

namespace yg {

void SkillUI::OnCreated() {
  if (SharedValue<std::string>* s = skill.Get()) {
    // The subscribed value is kept beside its id, so OnDestroyed unsubscribes from that same value
    // even if the `skill` field has been pointed elsewhere since.
    state_->skill = s;
    state_->skillId = s->OnChanged().SubscribeVoid([this] { UpdateUI(); });
  }
  if (SharedValue<float>* c = cooldown.Get()) {
    state_->cooldown = c;
    state_->cooldownId = c->OnChanged().SubscribeVoid([this] { UpdateUI(); });
  }
}

void SkillUI::OnDestroyed() {
  if (auto* s = state_->skill.Get()) s->OnChanged().UnsubscribeVoid(state_->skillId);
  if (auto* c = state_->cooldown.Get()) c->OnChanged().UnsubscribeVoid(state_->cooldownId);
  state_->skill = nullptr;
  state_->cooldown = nullptr;
}

void SkillUI::UpdateUI() {
  const SharedValue<std::string>* s = skill.Get();
  // An unset skill reference counts as an empty slot; listeners are told of the state on every
  // update, not just when it changes.
  const bool empty = !s || s->Value().empty();
  onSkillEmpty.Invoke(empty);
  Image* picture = skillImage.Get();
  Image* fill = cooldownImage.Get();
  if (empty) {
    if (picture && !picture->sprite.empty()) picture->SetSprite("");
    if (fill) fill->SetFillAmount(0);
    return;
  }
  // An id the database lacks is reported once, not at every recharge tick.
  if (s->Value() == state_->missingId) return;
  EquipmentLookup* skills = database.Get();
  const EquipmentView* found = skills ? skills->FindEquipment(s->Value()) : nullptr;
  // Recorded only when a database was there to ask, so an id looked up while the database is unset
  // is tried again later.
  if (!found && skills) state_->missingId = s->Value();
  if (!found) return;
  if (picture && picture->sprite != found->icon) picture->SetSprite(found->icon);
  // A reload time of 0 would divide by zero, so the fill is left as it is. Otherwise a cooldown of
  // 2 with a reload time of 8 fills 0.25.
  if (found->reloadTime != 0 && fill) {
    const SharedValue<float>* c = cooldown.Get();
    fill->SetFillAmount((c ? c->Value() : 0.0f) / found->reloadTime);
  }
}

void SkillUI::Describe(KindBuilder<SkillUI>& k) {
  k.Field("skillImage", &SkillUI::skillImage);
  k.Field("cooldownImage", &SkillUI::cooldownImage);
  k.Field("database", &SkillUI::database);
  k.Field("skill", &SkillUI::skill);
  k.Field("cooldown", &SkillUI::cooldown);
  k.Field("onSkillEmpty", &SkillUI::onSkillEmpty);
  k.Op("UpdateUI", &SkillUI::UpdateUI);
}

}  // namespace yg
