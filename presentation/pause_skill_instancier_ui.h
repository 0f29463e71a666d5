#pragma once
// PauseSkillInstancierUI: the pause screen's card of the equipped skill (none when no skill is
// equipped), rebuilt when it first runs and whenever `update` is raised.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "presentation/value_event.h"

namespace yg {

class EquipmentLookup;
class EquipmentUI;
class RectTransform;
class Template;
template <typename T>
class KindBuilder;

class PauseSkillInstancierUI : public Component {
 public:
  static constexpr std::string_view kKindName = "PauseSkillInstancierUI";
  static void Describe(KindBuilder<PauseSkillInstancierUI>& k);

  Ref<Template> template_;
  Ref<RectTransform> content;
  Ref<EquipmentLookup> database;
  // The equipped skill's id.
  Ref<SharedValue<std::string>> skill;
  Ref<SharedEvent<>> update;
  Ref<EquipmentUI> instance;

  void UpdateUI();

  void OnCreated() override;
  void OnFirstRun() override { UpdateUI(); }
  void OnDestroyed() override;

 private:
  RunState<EventSubscription<void>> subscription_;
};

}  // namespace yg
