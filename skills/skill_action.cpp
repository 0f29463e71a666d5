/*
 * Changes the equipped skill by writing an ID into a shared string. The skill, random and removal
 * forms all end in SetValue by ID, the one place that writes the variable and warns when there is
 * none.
 */
#include "skills/skill_action.h"

#include <stdexcept>

#include "foundation/array_utility.h"
#include "platform/reflect.h"
#include "skills/skill_base.h"
#include "skills/skill_database.h"

namespace yg {

void SkillAction::Describe(KindBuilder<SkillAction>& k) {
  k.Base<SharedAction>();
  k.Field("database", &SkillAction::database);
  k.Field("variable", &SkillAction::variable);
  // Both overloads share one name, so each cast picks the one to register.
  k.Op("SetValue", static_cast<void (SkillAction::*)(const std::string&)>(&SkillAction::SetValue));
  k.Op("SetValue", static_cast<void (SkillAction::*)(SkillBase*)>(&SkillAction::SetValue));
  k.Op("RandomizeSkill", &SkillAction::RandomizeSkill);
  k.Op("RemoveSkill", &SkillAction::RemoveSkill);
}

void SkillAction::SetValue(const std::string& id) {
  if (SharedValue<std::string>* v = variable.Get()) v->SetValue(id);
  else LogWarning("SkillAction has no variable to write");
}

void SkillAction::SetValue(SkillBase* skill) {
  if (skill) SetValue(skill->ID());
}

SkillBase* SkillAction::GetRandomSkill() {
  SkillDatabase* db = database.Get();
  // A missing database throws the same error as an empty one.
  if (!db) throw std::runtime_error("RandomItem() Error");
  const Ref<SkillBase>& drawn = ArrayUtility::RandomItem(db->Datas(), -1);
  return drawn.Get();
}

void SkillAction::RandomizeSkill() {
  // An unset entry in the list can be drawn; the slot then keeps its skill.
  if (SkillBase* skill = GetRandomSkill()) SetValue(skill->ID());
}

// The empty ID stands for no skill.
void SkillAction::RemoveSkill() { SetValue(std::string()); }

}  // namespace yg
