/*
 * Carries encyclopedia progress to JSON and back as one int array in which the index is an entry's
 * only identity, so the database order has to match between saving and loading.
 */
#include "persistence/serialized_encyclopedia_entry.h"

#include "persistence/serialized_json.h"
#include "progression/encyclopedia_entry_database.h"

namespace yg {

SerializedEncyclopediaEntry::SerializedEncyclopediaEntry(const EncyclopediaEntryDatabase& source) {
  progress.reserve(source.database.size());
  // A missing entry keeps its place, so the later entries keep theirs.
  for (const Ref<EncyclopediaEntry>& entry : source.database) progress.push_back(entry ? entry->progress : 0);
}

SerializedEncyclopediaEntry SerializedEncyclopediaEntry::FromJson(const std::string& text) {
  SerializedEncyclopediaEntry out;
  out.hasProgress = serialized::ReadInts(serialized::ParseObject(text), "progress", out.progress);
  return out;
}

std::string SerializedEncyclopediaEntry::ToJson() const { return serialized::Dump(serialized::Json{{"progress", progress}}); }

void SerializedEncyclopediaEntry::Overwrite(EncyclopediaEntryDatabase& source) const {
  if (!hasProgress) return;
  // With five entries and three stored numbers, entries 0 to 2 are set. An empty slot is skipped
  // but still uses up its number, as the constructor wrote one for it.
  for (size_t i = 0; i < source.database.size() && i < progress.size(); ++i)
    if (EncyclopediaEntry* entry = source.database[i].Get()) entry->progress = progress[i];
}

}  // namespace yg
