/*
 * Adds progress to an entry, then tests the new total and raises OnUnlocked.
 */
#include "progression/encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void EncyclopediaProgress::AddProgress(EncyclopediaEntry* target, int progress) {
  if (!target) return;
  target->AddProgress(progress);
  // With a threshold of 5, going from 4 to 5 announces the entry; going from 4 to 6 does not.
  if (target->UnlockedNote()) OnUnlocked.Invoke(target);
}

void EncyclopediaProgress::Describe(KindBuilder<EncyclopediaProgress>& k) {
  k.Field("entry", &EncyclopediaProgress::entry);
  k.Field("OnUnlocked", &EncyclopediaProgress::OnUnlocked);
}

}  // namespace yg
