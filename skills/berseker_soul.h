#pragma once
// BersekerSoul: a blood price for a fury; sword and arrow hit harder for a while.

#include <string_view>

#include "skills/timed_skill.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// On a qualifying Health target (while playerSwordDamage is set): hurts it by healthDamage,
// and for `duration` seconds adds damageBonus to the sword and arrow damage and turns
// bersekerOverlay on; the timer's end takes both back.
class BersekerSoul : public TimedSkill {
 public:
  using TimedSkill::TimedSkill;
  std::string_view KindName() const override { return "BersekerSoul"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<BersekerSoul>& k);

  float duration = 4.0f;
  int healthDamage = 1;
  int damageBonus = 5;
  // Simulation speed given to the effect's particle system.
  float effectSpeed = 1.5f;
  Ref<SharedValue<int>> playerSwordDamage;
  Ref<SharedValue<int>> playerArrowDamage;
  Ref<SharedValue<bool>> bersekerOverlay;

  void Affect(SkillAffected& target) override;
  void Initialize() override;

 protected:
  void Register() override;
  void Unregister() override;

 private:
  void AddBonus(int amount);
  Ref<Health> health_;
  // The bonus in place, taken back as it was given.
  int applied_ = 0;
};

}  // namespace yg
