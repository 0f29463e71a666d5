#pragma once
// TabGroup: the buttons of a tab bar, kept in their sibling order, and the pages they show.
// Selecting a button deselects the others and shows the page at the button's sibling position.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"

namespace yg {

class TabButton;
class TabPages;
template <typename T>
class KindBuilder;

class TabGroup : public Component {
 public:
  static constexpr std::string_view kKindName = "TabGroup";
  static void Describe(KindBuilder<TabGroup>& k);

  std::vector<Ref<TabButton>> tabButtons;
  Ref<TabPages> tabPages;
  bool firstTabSelectedOnStart = false;
  Ref<TabButton> selectedTab;

  // Adds a button and sorts the list by the buttons' positions among their siblings.
  void Subscribe(TabButton& button);
  void OnTabSelected(TabButton& button);
  // Raises OnDeselect on every button but the selected one, in list order.
  void ResetTabs();

  void OnFirstRun() override;
};

}  // namespace yg
