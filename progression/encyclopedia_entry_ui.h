/*
 * Pairs a clickable UI element with one encyclopedia entry. The picture is set on enabling, and a
 * click raises OnClicked with the entry, leaving the display to the listeners.
 */
#pragma once
// EncyclopediaEntryUI: a clickable entry that shows its picture and announces itself when
// clicked.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/pointer_event_data.h"
#include "progression/encyclopedia_entry.h"
#include "progression/encyclopedia_entry_event.h"

namespace yg {

template <typename T>
class KindBuilder;
class SceneObject;

class EncyclopediaEntryUI : public Component, public PointerClickHandler {
 public:
  static constexpr std::string_view kKindName = "EncyclopediaEntryUI";
  static void Describe(KindBuilder<EncyclopediaEntryUI>& k);

  Ref<EncyclopediaEntry> entry;
  Ref<SceneObject> entryPanel;
  // Carries the entry itself, the same argument that EncyclopediaEntryPanelUI::ShowPanel takes.
  EncyclopediaEntryEvent OnClicked;

  void ShowEntry() {}
  void OnEnabled() override;
  void OnPointerClick(PointerEventData& e) override;
};

}  // namespace yg
