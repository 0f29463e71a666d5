/*
 * Works out from an encyclopedia entry's unlocked notes whether its preview tile counts as locked,
 * afresh on each call.
 */
#include "presentation/entry_preview_lock.h"

#include "platform/reflect.h"
#include "progression/encyclopedia_entry.h"

namespace yg {

bool EntryPreviewLock::Locked() const {
  const EntryPreviewUI* tile = preview.Get();
  const EncyclopediaEntry* entry = tile ? tile->entry.Get() : nullptr;
  // A missing tile or entry counts as locked; one unlocked note is enough to open it.
  return !entry || entry->UnlockedNotes() == 0;
}

void EntryPreviewLock::Describe(KindBuilder<EntryPreviewLock>& k) {
  k.Field("preview", &EntryPreviewLock::preview);
  k.Field("onLocked", &EntryPreviewLock::onLocked);
  k.Op("UpdateUI", &EntryPreviewLock::UpdateUI);
}

}  // namespace yg
