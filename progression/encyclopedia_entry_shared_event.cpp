/*
 * Describes the entry event to reflection, with RaiseEntry exposed under the name Raise.
 */
#include "progression/encyclopedia_entry_shared_event.h"

#include "platform/reflect.h"

namespace yg {

void EncyclopediaEntrySharedEvent::Describe(KindBuilder<EncyclopediaEntrySharedEvent>& k) {
  k.Base<SharedEventBase>();
  k.Op("Raise", &EncyclopediaEntrySharedEvent::RaiseEntry);
}

}  // namespace yg
