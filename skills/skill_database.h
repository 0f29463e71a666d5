#pragma once
// SkillDatabase: the skills by ID; its authored list is also the pool of random skills.

#include <string>
#include <string_view>

#include "foundation/scriptable_database.h"
#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;

class SkillDatabase : public ScriptableDatabase<std::string, SkillBase> {
 public:
  std::string_view KindName() const override { return "SkillDatabase"; }
  // Describes its authored list.
  static void Describe(KindBuilder<SkillDatabase>& k);
};

}  // namespace yg
