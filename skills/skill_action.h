#pragma once
// SkillAction: the shared action through which menus, the shop and loot change the equipped skill.

#include <string>
#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;
class SkillBase;
class SkillDatabase;

class SkillAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  std::string_view KindName() const override { return "SkillAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SkillAction>& k);

  Ref<SkillDatabase> database;
  // The equipped skill ID it writes (normally the slot's `skill`).
  Ref<SharedValue<std::string>> variable;

  using SharedAction::Do;
  // SetValue(id).
  void Do(const std::string& id) override { SetValue(id); }
  void SetValue(const std::string& id);
  // Equips `skill` by its ID; none changes nothing.
  void SetValue(SkillBase* skill);
  // Equips a skill drawn uniformly from the database's whole list. Throws "RandomItem() Error"
  // on a database without skills, changing nothing.
  void RandomizeSkill();
  // A skill drawn the same way, changing nothing.
  SkillBase* GetRandomSkill();
  // Leaves the slot without a skill.
  void RemoveSkill();
};

}  // namespace yg
