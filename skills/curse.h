#pragma once
// Curse: throws a qualifying target back to level 1.

#include <string_view>

#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;
class Level;

class Curse : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string_view KindName() const override { return "Curse"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<Curse>& k);

  // On a qualifying Level target: SetLevel(1) and the effect at its top level.
  void Affect(SkillAffected& target) override;

 private:
  Ref<Level> level_;
};

}  // namespace yg
