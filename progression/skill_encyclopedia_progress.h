#pragma once
// SkillEncyclopediaProgress: gives progress to the entry of a skill.

#include <string>
#include <string_view>

#include "skills/skill_database.h"
#include "progression/encyclopedia_progress.h"

namespace yg {

template <typename T>
class KindBuilder;

class SkillEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "SkillEncyclopediaProgress";
  static void Describe(KindBuilder<SkillEncyclopediaProgress>& k);

  Ref<SkillDatabase> database;

  // Remembers the skill's entry and adds `progress` to it, if it has one.
  void AddProgress(const std::string& skillID, int progress);
  void AddProgress(const std::string& skillID) { AddProgress(skillID, 1); }
};

}  // namespace yg
