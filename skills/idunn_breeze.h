#pragma once
// IdunnBreeze: a breath of Idunn's orchard that heals and ends every status.

#include <string_view>

#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// On a qualifying Health target: heals 10, spawns the effect (as a child, offset in the
// target's own axes) and, when the target also qualifies for Statusable, ends all its statuses.
class IdunnBreeze : public SkillBase {
 public:
  static constexpr int kHeal = 10;
  using SkillBase::SkillBase;
  std::string_view KindName() const override { return "IdunnBreeze"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<IdunnBreeze>& k);

  void Affect(SkillAffected& target) override;

 private:
  Ref<Health> health_;
};

}  // namespace yg
