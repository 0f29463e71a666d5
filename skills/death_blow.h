#pragma once
// DeathBlow: marks the badly wounded and finishes them half a second later.

#include <string_view>
#include <vector>

#include "skills/timed_skill.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// On the character (by playerTag's tag) it starts the 0.5 s timer. Independently, a qualifying
// Health target at or under healthThreshold percent of its maximum is marked and gets the
// effect; at the timer's end every marked target still there and qualifying takes 999.
class DeathBlow : public TimedSkill {
 public:
  static constexpr float kDelay = 0.5f;
  static constexpr int kDamage = 999;
  using TimedSkill::TimedSkill;
  std::string_view KindName() const override { return "DeathBlow"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<DeathBlow>& k);

  int healthThreshold = 25;
  Ref<SharedConstant<std::string>> playerTag;

  void Affect(SkillAffected& target) override;
  const std::vector<Ref<SkillAffected>>& Affected() const { return affected_; }
  void Initialize() override;

 protected:
  void Unregister() override;

 private:
  std::vector<Ref<SkillAffected>> affected_;
  Ref<Health> health_;
};

}  // namespace yg
