#pragma once
// ItemCollection: an authored array of items (a shop's stock, a chest's choice).

#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"
#include "skills/item.h"

namespace yg {

template <typename T>
class KindBuilder;

class ItemCollection : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "ItemCollection"; }
  // Describes its authored field.
  static void Describe(KindBuilder<ItemCollection>& k);

  std::vector<Ref<Item>> collection;
};

}  // namespace yg
