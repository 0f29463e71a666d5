#pragma once
// Svalinn: the shield of the sun; the character's defense rises for a while.

#include <string_view>

#include "skills/timed_skill.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// On a qualifying Health target: for `duration` seconds playerDefense gains 500 and
// svalinnOverlay is on; both are taken back when the timer ends.
class Svalinn : public TimedSkill {
 public:
  static constexpr int kDefenseBonus = 500;
  using TimedSkill::TimedSkill;
  std::string_view KindName() const override { return "Svalinn"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<Svalinn>& k);

  float duration = 4.0f;
  Ref<SharedValue<int>> playerDefense;
  Ref<SharedValue<bool>> svalinnOverlay;

  void Affect(SkillAffected& target) override;

 protected:
  void Register() override;
  void Unregister() override;

 private:
  Ref<Health> health_;
};

}  // namespace yg
