#pragma once
// VikingsSoul: the ancestors' strength raises a qualifying target's level.

#include <string_view>

#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;
class Level;

class VikingsSoul : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string_view KindName() const override { return "VikingsSoul"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<VikingsSoul>& k);

  int levelGain = 1;

  // On a qualifying Level target: LevelUp(levelGain) and the effect as its child.
  void Affect(SkillAffected& target) override;

 private:
  Ref<Level> level_;
};

}  // namespace yg
