#pragma once
// HelheimBreath: the cold of Hel's realm lays a status on a qualifying target.

#include <string>
#include <string_view>

#include "platform/reactive/value_ref.h"
#include "skills/skill_base.h"

namespace yg {

template <typename T>
class KindBuilder;
class Statusable;

// On a qualifying Statusable target: AddStatus(status, duration); the status ends by itself,
// and one already active is left running. Spawns nothing.
class HelheimBreath : public SkillBase {
 public:
  using SkillBase::SkillBase;
  std::string_view KindName() const override { return "HelheimBreath"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<HelheimBreath>& k);

  ValueRef<std::string> status;
  // Whole seconds.
  int duration = 2;

  void Affect(SkillAffected& target) override;

 private:
  Ref<Statusable> statusable_;
};

}  // namespace yg
