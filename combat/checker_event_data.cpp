/*
 * Turns press, click and release checks into signals. SetDrag arms two flags together, and the
 * click and release checks each use up their own, so either may come first after a drag.
 */
#include "combat/checker_event_data.h"

namespace yg {

void CheckerEventData::CheckDown() {
  if (!isActive.Value()) return;
  OnDown.Invoke();
}

void CheckerEventData::SetDrag(bool value) {
  if (!isActive.Value()) return;
  dragClick = dragUp = value;
}

void CheckerEventData::CheckDragClick() {
  if (!isActive.Value()) return;
  if (dragClick) {
    OnDragClick.Invoke();
    // Cleared after the signal, so one drag swallows one click and the next click counts as plain.
    dragClick = false;
    return;
  }
  for (const auto& flag : deselectAlways)
    if (auto* f = flag.Get()) f->SetValue(false);
  if (auto* special = specialPanelLazy.Get()) {
    special->SetValue(!special->Value());
    // The special flag already holds its new value here: false became true, so the current panel
    // gets false.
    if (auto* current = currentPanelLazy.Get()) current->SetValue(!special->Value());
  }
  OnClick.Invoke();
}

void CheckerEventData::CheckDragUp() {
  if (!isActive.Value()) return;
  if (dragUp) {
    OnDragUp.Invoke();
    dragUp = false;
  } else {
    OnUp.Invoke();
  }
}

void CheckerEventData::SetLock(bool value) {
  // Unlocking must work while locked: the lock is the one operation isActive does not stop.
  isActive.SetValue(!value);
}

void CheckerEventData::SetCurrentPanel(SharedValue<bool>* flag) {
  if (!isActive.Value()) return;
  currentPanelLazy = flag;
}

}  // namespace yg
