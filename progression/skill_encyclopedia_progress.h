#pragma once
// SkillEncyclopediaProgress: gives progress to the entry of a skill. With an equipped-skill
// value it also gives one point to each skill equipped while it is enabled.

#include <string>
#include <string_view>

#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "skills/skill_database.h"
#include "progression/encyclopedia_progress.h"

namespace yg {

template <typename T>
class KindBuilder;

class SkillEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "SkillEncyclopediaProgress";
  static void Describe(KindBuilder<SkillEncyclopediaProgress>& k);

  Ref<SkillDatabase> database;
  // Optional: the ID of the equipped skill; each change to a non-empty ID is one point for it.
  Ref<SharedValue<std::string>> equippedSkill;

  // Remembers the skill's entry and adds `progress` to it, if it has one.
  void AddProgress(const std::string& skillID, int progress);
  void AddProgress(const std::string& skillID) { AddProgress(skillID, 1); }

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  struct State {
    Ref<SharedValue<std::string>> watched;
    CallbackId subscription = 0;
  };
  RunState<State> state_;
};

}  // namespace yg
