#pragma once
// Mjolnir: a hammer blow that lands on every enemy in reach a moment after the use.

#include <string_view>
#include <vector>

#include "skills/timed_skill.h"

namespace yg {

template <typename T>
class KindBuilder;
class Health;

// Collects the qualifying Health targets; on the character (by playerConstant's tag) it spawns
// the effect and starts the impact timer. At the impact every collected target still there and
// still qualifying takes `damage`.
class Mjolnir : public TimedSkill {
 public:
  using TimedSkill::TimedSkill;
  std::string_view KindName() const override { return "Mjolnir"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<Mjolnir>& k);

  float timeBeforeImpact = 0.2f;
  int damage = 0;
  // The character's tag.
  Ref<SharedConstant<std::string>> playerConstant;

  void Affect(SkillAffected& target) override;
  // The targets waiting for the impact.
  const std::vector<Ref<SkillAffected>>& Affected() const { return affected_; }
  void Initialize() override;

 protected:
  void Unregister() override;

 private:
  Ref<Health> health_;
  std::vector<Ref<SkillAffected>> affected_;
};

}  // namespace yg
