#include "progression/encyclopedia_entry.h"

#include "platform/reflect.h"

namespace yg {

std::string EncyclopediaEntry::EntryTitle() const {
  return entryTitle.empty() || entryTitle == "[]" ? std::string("WIP") : entryTitle;
}

void EncyclopediaEntry::Describe(KindBuilder<EncyclopediaEntry>& k) {
  k.Field("entryTitle", &EncyclopediaEntry::entryTitle);
  k.Field("entryTexts", &EncyclopediaEntry::entryTexts);
  k.Field("progress", &EncyclopediaEntry::progress);
  k.Field("unlockTreshold", &EncyclopediaEntry::unlockTreshold);
  k.Call<int>("AddProgress", [](EncyclopediaEntry& e, int amount) { e.AddProgress(amount); });
}

}  // namespace yg
