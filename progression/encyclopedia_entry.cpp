/*
 * Derives the number of revealed notes from the stored progress each time it is asked for, so
 * AddProgress has no second value to update, and resolves the title key into text.
 */
#include "progression/encyclopedia_entry.h"

#include <algorithm>

#include "foundation/math_utility.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

std::string EncyclopediaEntry::EntryTitle() const {
  if (entryTitle.empty() || entryTitle == "[]") return std::string(Localization::kWip);
  // ID() returns this result, so an entry's ID follows the current language.
  if (const Engine* engine = GetEngine()) return std::string(engine->Texts().Text(entryTitle));
  return entryTitle;
}

void EncyclopediaEntry::AddProgress(int amount) { progress = MathUtility::SaturatingAdd(progress, amount); }

int EncyclopediaEntry::UnlockedNotes() const {
  const int per = unlockTreshold == 0 ? 1 : unlockTreshold;
  const int notes = progress / per;
  // With a threshold of 3, progress 7 gives 2 notes, or 1 if the entry has only one; negative
  // progress gives 0.
  return std::clamp(notes, 0, static_cast<int>(entryTexts.size()));
}

void EncyclopediaEntry::Describe(KindBuilder<EncyclopediaEntry>& k) {
  k.Field("preview", &EncyclopediaEntry::preview);
  k.Field("entryTitle", &EncyclopediaEntry::entryTitle);
  k.Field("entryTexts", &EncyclopediaEntry::entryTexts);
  k.Field("progress", &EncyclopediaEntry::progress);
  k.Field("unlockTreshold", &EncyclopediaEntry::unlockTreshold);
  k.Field("unlockHint", &EncyclopediaEntry::unlockHint);
  k.Call<int>("AddProgress", [](EncyclopediaEntry& e, int amount) { e.AddProgress(amount); });
}

}  // namespace yg
