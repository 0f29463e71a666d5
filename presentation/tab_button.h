#pragma once
// TabButton: one button of a tab bar. A click selects it in its group; the group raises
// OnSelect on it and OnDeselect on the others.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/signal.h"
#include "platform/ui/event_handlers.h"

namespace yg {

class TabGroup;
template <typename T>
class KindBuilder;

class TabButton : public Component, public PointerClickHandler {
 public:
  static constexpr std::string_view kKindName = "TabButton";
  static void Describe(KindBuilder<TabButton>& k);

  // The nearest group among its parents when not authored.
  Ref<TabGroup> tabGroup;
  Signal<> OnSelect;
  Signal<> OnDeselect;

  void Select() { OnSelect.Invoke(); }
  void Deselect() { OnDeselect.Invoke(); }

  void OnCreated() override;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace yg
