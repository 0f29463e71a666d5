#pragma once
// ContextChoiceUI: the mystery panel: the title, the description and one button per action of
// the mystery on show.

#include <string>
#include <string_view>

#include "platform/content/template.h"
#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_value.h"
#include "platform/ui/text.h"
#include "progression/context_choice_button_ui.h"
#include "progression/mystery_text_database.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoiceUI : public Component {
 public:
  static constexpr std::string_view kKindName = "ContextChoiceUI";
  static void Describe(KindBuilder<ContextChoiceUI>& k);

  Ref<Text> title;
  Ref<Text> description;
  Ref<SceneObject> buttonGroup;
  // Carries a ContextChoiceButtonUI.
  Ref<Template> actionButtonTemplate;
  Ref<MysteryTextDatabase> mysteryTextDatabase;
  // The ID of the mystery on show.
  Ref<SharedValue<std::string>> mysteryText;

  // Shows the mystery mysteryText names; an empty or unknown ID leaves the panel as it was.
  void UpdateText();
  void SetActionTexts(ContextChoiceButtonUI& button, const std::string& action, const std::string& outcome);

  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  CallbackId subscription_ = 0;
};

}  // namespace yg
