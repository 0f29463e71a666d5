#pragma once
// EncyclopediaEntryPanelUI: the sliding detail panel of an entry.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

template <typename T>
class KindBuilder;

class EncyclopediaEntryPanelUI : public Component {
 public:
  static constexpr std::string_view kKindName = "EncyclopediaEntryPanelUI";
  // How far right HidePanel moves the panel.
  static constexpr float kHiddenOffset = 900.0f;
  static void Describe(KindBuilder<EncyclopediaEntryPanelUI>& k);

  Ref<Image> preview;
  Ref<Text> titleText;
  Ref<EncyclopediaEntry> currentEntry;

  // Shows the entry and puts the panel in place (horizontal offsets 0).
  void ShowPanel(EncyclopediaEntry* entry);
  // Moves the panel 900 to the right (horizontal offsets 900); vertical offsets stay.
  void HidePanel();

 private:
  void SetHorizontalOffsets(float x);
};

}  // namespace yg
