#include "progression/skill_encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void SkillEncyclopediaProgress::AddProgress(const std::string& skillID, int progress) {
  auto* found = database ? database->GetData(skillID) : nullptr;
  if (!found) return;
  entry = found->encyclopediaEntry;
  EncyclopediaProgress::AddProgress(entry.Get(), progress);
}

void SkillEncyclopediaProgress::Describe(KindBuilder<SkillEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  k.Field("database", &SkillEncyclopediaProgress::database);
  k.Op("AddProgress", static_cast<void (SkillEncyclopediaProgress::*)(const std::string&)>(
                          &SkillEncyclopediaProgress::AddProgress));
}

}  // namespace yg
