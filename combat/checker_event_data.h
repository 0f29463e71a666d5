/*
 * Declares a component that other code drives through its Check and Set methods and listens to
 * through its signals. A gesture calls SetDrag(true) before its click and release checks to have
 * both treated as the end of a drag. The lock and the panels are shared values, so other objects
 * can watch or change them.
 */
#pragma once
// CheckerEventData: tells a plain click from a click (or release) that ends a drag, and on a
// plain click clears selection flags and alternates two panels. Nothing happens while
// isActive is false.

#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class CheckerEventData : public Component {
 public:
  static constexpr std::string_view kKindName = "CheckerEventData";

  // Active by default; SetLock writes the inverse into it.
  ValueRef<bool> isActive = true;
  // Written only when specialPanelLazy is set, and replaced at run time by SetCurrentPanel.
  Ref<SharedValue<bool>> currentPanelLazy;
  Ref<SharedValue<bool>> specialPanelLazy;
  // Set to false on a plain click before the panels switch; null entries are skipped.
  std::vector<Ref<SharedValue<bool>>> deselectAlways;
  Signal<> OnDown;
  Signal<> OnClick;
  Signal<> OnDragClick;
  Signal<> OnUp;
  Signal<> OnDragUp;
  // Separate from dragUp so that handling the click does not make the release look plain.
  bool dragClick = false;
  bool dragUp = false;

  void CheckDown();
  void CheckDragClick();
  void CheckDragUp();
  void SetDrag(bool value);
  void SetLock(bool value);
  void SetCurrentPanel(SharedValue<bool>* flag);


  // The two drag flags are left out, being run-time state rather than authored fields.
  template <typename K>
  static void Describe(K& k) {
    k.Field("isActive", &CheckerEventData::isActive);
    k.Field("currentPanelLazy", &CheckerEventData::currentPanelLazy);
    k.Field("specialPanelLazy", &CheckerEventData::specialPanelLazy);
    k.Field("deselectAlways", &CheckerEventData::deselectAlways);
    k.Field("OnDown", &CheckerEventData::OnDown);
    k.Field("OnClick", &CheckerEventData::OnClick);
    k.Field("OnDragClick", &CheckerEventData::OnDragClick);
    k.Field("OnUp", &CheckerEventData::OnUp);
    k.Field("OnDragUp", &CheckerEventData::OnDragUp);
    k.Op("CheckDown", &CheckerEventData::CheckDown);
    k.Op("CheckDragClick", &CheckerEventData::CheckDragClick);
    k.Op("CheckDragUp", &CheckerEventData::CheckDragUp);
    k.Op("SetDrag", &CheckerEventData::SetDrag);
    k.Op("SetLock", &CheckerEventData::SetLock);
    k.Op("SetCurrentPanel", &CheckerEventData::SetCurrentPanel);
  }
};

}  // namespace yg
