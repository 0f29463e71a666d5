/*
 * Finds an item by ID and passes the progress on to its encyclopedia entry through the base class.
 */
#include "progression/item_encyclopedia_progress.h"

#include "platform/reflect.h"

namespace yg {

void ItemEncyclopediaProgress::AddProgress(const std::string& itemID, int progress) {
  auto* found = database ? database->GetData(itemID) : nullptr;
  if (!found) return;
  // Overwritten even when the item has no entry, so the previous item's entry is not kept.
  entry = found->encyclopediaEntry;
  EncyclopediaProgress::AddProgress(entry.Get(), progress);
}

void ItemEncyclopediaProgress::Describe(KindBuilder<ItemEncyclopediaProgress>& k) {
  k.Base<EncyclopediaProgress>();
  k.Field("database", &ItemEncyclopediaProgress::database);
  // The cast selects the one-argument overload, which adds 1.
  k.Op("AddProgress", static_cast<void (ItemEncyclopediaProgress::*)(const std::string&)>(
                          &ItemEncyclopediaProgress::AddProgress));
}

}  // namespace yg
