#pragma once
// ItemEncyclopediaProgress: gives progress to the entry of a item.

#include <string>
#include <string_view>

#include "skills/item_database.h"
#include "progression/encyclopedia_progress.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemEncyclopediaProgress : public EncyclopediaProgress {
 public:
  static constexpr std::string_view kKindName = "ItemEncyclopediaProgress";
  static void Describe(KindBuilder<ItemEncyclopediaProgress>& k);

  Ref<ItemDatabase> database;

  // Remembers the item's entry and adds `progress` to it, if it has one.
  void AddProgress(const std::string& itemID, int progress);
  void AddProgress(const std::string& itemID) { AddProgress(itemID, 1); }
};

}  // namespace yg
