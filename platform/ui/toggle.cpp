/*
 * Holds the on/off state and keeps its group informed. The toggle is in the group's list only
 * while enabled, and registered_ records that, so leaving happens once and from the right group.
 */
#include "platform/ui/toggle.h"

#include "platform/ui/pointer_event_data.h"
#include "platform/ui/toggle_group.h"

namespace yg {

void Toggle::Set(bool on, bool notify) {
  if (on == isOn_) return;
  // Stored before the group is told, so handlers run by the group already see this toggle on.
  isOn_ = on;
  if (on)
    if (ToggleGroup* g = group_.Get(); g && IsActiveAndEnabled()) g->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(isOn_);
}

void Toggle::SetIsOn(bool on) { Set(on, true); }
// Silent for this toggle only: the others its group turns off still raise their changes.
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::SetGroup(ToggleGroup* group) {
  // Must come before group_ is overwritten, or the old group would keep its pointer to this
  // toggle.
  if (registered_)
    if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  registered_ = false;
  group_ = group;
  if (group && IsActiveAndEnabled()) {
    group->Register(*this);
    registered_ = true;
    if (isOn_) group->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData& e) {
  if (e.pointerId > 0 || !IsInteractable()) return;
  ToggleGroup* g = group_.Get();
  if (isOn_ && g && !g->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnEnabled() {
  if (ToggleGroup* g = group_.Get()) {
    g->Register(*this);
    registered_ = true;
    if (isOn_) g->NotifyToggleOn(*this);
  }
}

void Toggle::OnDisabled() {
  Selectable::OnDisabled();
  if (registered_)
    if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
  registered_ = false;
}

}  // namespace yg
