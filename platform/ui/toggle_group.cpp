/*
 * Holds plain pointers to its registered toggles without owning them. A toggle that turns on calls
 * NotifyToggleOn, which turns the others off through SetIsOn; turning off does not call the group
 * again, so the exchange ends there.
 */
#include "platform/ui/toggle_group.h"

#include <algorithm>

#include "platform/ui/toggle.h"

namespace yg {

// Registering twice has no effect, so a toggle is listed once.
void ToggleGroup::Register(Toggle& t) {
  if (std::find(toggles_.begin(), toggles_.end(), &t) == toggles_.end()) toggles_.push_back(&t);
}
void ToggleGroup::Unregister(Toggle& t) { toggles_.erase(std::remove(toggles_.begin(), toggles_.end(), &t), toggles_.end()); }

void ToggleGroup::NotifyToggleOn(Toggle& on) {
  // Index loop: a change handler may enable or disable toggles.
  for (size_t i = 0; i < toggles_.size(); ++i)
    if (toggles_[i] != &on && toggles_[i]->IsOn()) toggles_[i]->SetIsOn(false);
}

bool ToggleGroup::AnyTogglesOn() const { return ActiveToggle() != nullptr; }

Toggle* ToggleGroup::ActiveToggle() const {
  for (Toggle* t : toggles_)
    if (t->IsOn()) return t;
  return nullptr;
}

// Applies regardless of allowSwitchOff, which Toggle checks only for clicks.
void ToggleGroup::SetAllTogglesOff() {
  for (size_t i = 0; i < toggles_.size(); ++i) toggles_[i]->SetIsOn(false);
}

}  // namespace yg
