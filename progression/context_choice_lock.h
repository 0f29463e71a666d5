#pragma once
// ContextChoiceLock: locks one action button of the mystery panel by index.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/selectable.h"
#include "progression/context_choice_button_ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoiceLock : public Component {
 public:
  static constexpr std::string_view kKindName = "ContextChoiceLock";
  static void Describe(KindBuilder<ContextChoiceLock>& k);

  Ref<ContextChoiceButtonUI> contextChoice;
  // The lock: not interactable while locked.
  Ref<Selectable> lockedUI;
  int index = 0;

  // Only when `index` is the button's index.
  void SetLock(bool locked);
};

}  // namespace yg
