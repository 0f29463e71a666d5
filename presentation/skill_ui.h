#pragma once
// SkillUI: the skill button: the equipped skill's icon and its recharge as a fill (1 just after
// firing, 0 when ready); raises onSkillEmpty with whether no skill is equipped.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

class EquipmentLookup;
class Image;
template <typename T>
class KindBuilder;

class SkillUI : public Component {
 public:
  static constexpr std::string_view kKindName = "SkillUI";
  static void Describe(KindBuilder<SkillUI>& k);

  Ref<Image> skillImage;
  Ref<Image> cooldownImage;
  Ref<EquipmentLookup> database;
  Ref<SharedValue<std::string>> skill;
  // Recharge time left, in seconds.
  Ref<SharedValue<float>> cooldown;
  BoolSignal onSkillEmpty;

  void UpdateUI();

  void OnCreated() override;
  void OnFirstRun() override { UpdateUI(); }
  void OnDestroyed() override;

 private:
  struct State {
    CallbackId skillId = 0;
    CallbackId cooldownId = 0;
    Ref<SharedValue<std::string>> skill;
    Ref<SharedValue<float>> cooldown;
    std::string missingId;
  };
  RunState<State> state_;
};

}  // namespace yg
