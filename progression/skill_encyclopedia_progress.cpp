/*
 * Credits encyclopedia progress to skills. An ID, passed in directly or delivered by a change of
 * the equipped skill, is looked up in the database, and the entry found goes to the base class.
 * Enabling keeps the watched value and the subscription in run state, and disabling needs both to
 * unsubscribe.
 */
#include "progression/skill_encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void SkillEncyclopediaProgress::AddProgress(const std::string& skillID, int progress) {
  auto* found = database ? database->GetData(skillID) : nullptr;
  if (!found) return;
  // Set only after a successful lookup, so an unknown ID leaves the previously remembered entry in
  // place.
  entry = found->encyclopediaEntry;
  EncyclopediaProgress::AddProgress(entry.Get(), progress);
}

void SkillEncyclopediaProgress::OnEnabled() {
  SharedValue<std::string>* value = equippedSkill.Get();
  if (!value) return;
  state_->watched = value;
  state_->subscription = value->OnChanged().Subscribe(
      [this](const std::string& id) {
        if (!id.empty()) AddProgress(id);
      },
      /*replay=*/false);
}

// Unsubscribes from the value remembered at enabling, because equippedSkill may point to another
// one by now.
void SkillEncyclopediaProgress::OnDisabled() {
  if (SharedValue<std::string>* value = state_->watched.Get()) value->OnChanged().Unsubscribe(state_->subscription);
  state_->watched = nullptr;
  state_->subscription = 0;
}

void SkillEncyclopediaProgress::Describe(KindBuilder<SkillEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  k.Field("database", &SkillEncyclopediaProgress::database);
  k.Field("equippedSkill", &SkillEncyclopediaProgress::equippedSkill);
  k.Op("AddProgress", static_cast<void (SkillEncyclopediaProgress::*)(const std::string&)>(
                          &SkillEncyclopediaProgress::AddProgress));
}

}  // namespace yg
