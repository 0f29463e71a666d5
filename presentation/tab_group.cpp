/*
 * Keeps the tab buttons ordered and turns a selection into signals and a page change. Buttons join
 * through Subscribe, and both a click and the optional first selection go through OnTabSelected.
 */
#include "presentation/tab_group.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "presentation/tab_button.h"
#include "presentation/tab_pages.h"

namespace yg {

void TabGroup::Subscribe(TabButton& button) {
  // A button already in the list, for example an authored one, is not added twice.
  if (std::find(tabButtons.begin(), tabButtons.end(), Ref<TabButton>(&button)) == tabButtons.end())
    tabButtons.emplace_back(&button);
  // Buttons at sibling positions 2, 0, 1 end up as 0, 1, 2. Null entries count as 0, and equal
  // positions keep their order.
  std::stable_sort(tabButtons.begin(), tabButtons.end(), [](const Ref<TabButton>& a, const Ref<TabButton>& b) {
    const int ia = a ? a->Owner().SiblingIndex() : 0;
    const int ib = b ? b->Owner().SiblingIndex() : 0;
    return ia < ib;
  });
}

void TabGroup::OnFirstRun() {
  if (!firstTabSelectedOnStart) return;
  if (tabButtons.empty() || !tabButtons.front()) {
    LogError("TabGroup has no tab button to select on start");
    return;
  }
  OnTabSelected(*tabButtons.front());
}

void TabGroup::OnTabSelected(TabButton& button) {
  // Set before ResetTabs, which skips the selected button; otherwise the new tab would be
  // deselected and the old one left out.
  selectedTab = &button;
  ResetTabs();
  button.Select();
  // The page number is the sibling position, not the place in tabButtons, so a sibling that is not
  // a button still uses up a number.
  if (TabPages* pages = tabPages.Get()) pages->SetIndex(button.Owner().SiblingIndex());
}

void TabGroup::ResetTabs() {
  for (Ref<TabButton>& b : tabButtons)
    if (TabButton* button = b.Get(); button && button != selectedTab.Get()) button->Deselect();
}

void TabGroup::Describe(KindBuilder<TabGroup>& k) {
  k.Field("tabButtons", &TabGroup::tabButtons);
  k.Field("tabPages", &TabGroup::tabPages);
  k.Field("firstTabSelectedOnStart", &TabGroup::firstTabSelectedOnStart);
  k.Field("selectedTab", &TabGroup::selectedTab);
  k.Op("ResetTabs", &TabGroup::ResetTabs);
}

}  // namespace yg
