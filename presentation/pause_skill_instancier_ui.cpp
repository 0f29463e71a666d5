/*
 * Keeps at most one card in `instance` for the skill id held in a shared string. A refresh runs on
 * the first run and on the update event: it removes the old card, resolves the id through the
 * database and instantiates the template under `content`, or under this object when `content` is
 * unset. Creation subscribes and destruction unsubscribes, since the callback captures this
 * component.
 */
#include "presentation/pause_skill_instancier_ui.h"

#include "platform/content/template.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "platform/ui/rect_transform.h"
#include "presentation/equipment_lookup.h"
#include "presentation/equipment_ui.h"

namespace yg {

void PauseSkillInstancierUI::OnCreated() {
  subscription_->Subscribe(update.Get(), [this] { UpdateUI(); });
}

void PauseSkillInstancierUI::OnDestroyed() { subscription_->Unsubscribe(); }

void PauseSkillInstancierUI::UpdateUI() {
  if (EquipmentUI* old = instance.Get()) {
    // Out of the list at once, so that a second refresh in the same frame sees one card.
    old->Owner().SetActive(false);
    GetEngine().Destroy(old->Owner());
  }
  // Reset before the checks below, because they return early: with no skill, no database or an
  // unknown id, the old card is gone and nothing may still refer to it.
  instance = nullptr;
  const SharedValue<std::string>* equipped = skill.Get();
  EquipmentLookup* skills = database.Get();
  if (!equipped || equipped->Value().empty() || !skills) return;
  const EquipmentView* found = skills->FindEquipment(equipped->Value());
  if (!found) return;
  const Template* t = template_.Get();
  // Reached only with a skill that was found, so an empty slot does not log a warning about the
  // template.
  if (!t || !t->Root()) {
    LogWarning("PauseSkillInstancierUI has no card template");
    return;
  }
  SceneObject& made = GetEngine().Instantiate(*t->Root(), content ? &content->Owner() : &Owner());
  instance = made.GetComponent<EquipmentUI>();
  if (EquipmentUI* card = instance.Get()) card->Set(found->icon, found->description);
}

void PauseSkillInstancierUI::Describe(KindBuilder<PauseSkillInstancierUI>& k) {
  k.Field("template", &PauseSkillInstancierUI::template_);
  k.Field("content", &PauseSkillInstancierUI::content);
  k.Field("database", &PauseSkillInstancierUI::database);
  k.Field("skill", &PauseSkillInstancierUI::skill);
  k.Field("update", &PauseSkillInstancierUI::update);
  k.Op("UpdateUI", &PauseSkillInstancierUI::UpdateUI);
}

}  // namespace yg
