#pragma once
// LootBaseAsset: a piece of loot that knows how to give itself.

#include <string_view>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class LootBaseAsset : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "LootBaseAsset"; }
  // Describes the operation wiring may call.
  static void Describe(KindBuilder<LootBaseAsset>& k);

  // Gives this loot.
  virtual void Take() = 0;
};

}  // namespace yg
