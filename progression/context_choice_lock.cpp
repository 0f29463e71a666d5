/*
 * Locks or frees a separate Selectable, but only while the watched button's index equals this
 * component's own; an unset reference or a different index changes nothing.
 */
#include "progression/context_choice_lock.h"

#include "platform/reflect.h"

namespace yg {

void ContextChoiceLock::SetLock(bool locked) {
  if (contextChoice && lockedUI && contextChoice->Index() == index) lockedUI->SetInteractable(!locked);
}

void ContextChoiceLock::Describe(KindBuilder<ContextChoiceLock>& k) {
  k.Field("contextChoice", &ContextChoiceLock::contextChoice);
  k.Field("lockedUI", &ContextChoiceLock::lockedUI);
  k.Field("index", &ContextChoiceLock::index);
  k.Op("SetLock", &ContextChoiceLock::SetLock);
}

}  // namespace yg
