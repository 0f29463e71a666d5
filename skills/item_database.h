#pragma once
// ItemDatabase: the items by ID; its authored list is also the pool of random items.

#include <string>
#include <string_view>

#include "foundation/scriptable_database.h"
#include "skills/item.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemDatabase : public ScriptableDatabase<std::string, Item> {
 public:
  std::string_view KindName() const override { return "ItemDatabase"; }
  // Describes its authored list.
  static void Describe(KindBuilder<ItemDatabase>& k);
};

}  // namespace yg
