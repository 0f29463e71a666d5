#pragma once
// LootAsset: loot that gives `defaultLoot` to `appliedAsset`.

#include <type_traits>

#include "platform/engine/data_asset.h"
#include "platform/object/object.h"
#include "platform/reactive/value_ref.h"
#include "progression/loot_base_asset.h"

namespace yg {

// How a loot field holds a value of type T: a data asset by reference, anything else by value.
template <typename T>
using LootField = std::conditional_t<std::is_base_of_v<DataAsset, T>, Ref<T>, T>;

// TApplied is what receives the loot, TDefault what Take() gives; data asset types are held
// as references.
template <typename TApplied, typename TDefault>
class LootAsset : public LootBaseAsset {
 public:
  using LootBaseAsset::LootBaseAsset;

  // What receives the loot.
  LootField<TApplied> appliedAsset{};
  // What Take() gives.
  LootField<TDefault> defaultLoot{};

 protected:
  // Adds the two loot fields to the description of a concrete loot kind K.
  template <typename K, typename Builder>
  static void DescribeLootFields(Builder& k) {
    k.template Base<LootBaseAsset>();
    k.Field("appliedAsset", &K::appliedAsset);
    k.Field("defaultLoot", &K::defaultLoot);
    // Amounts beyond a million would overflow the values they are added to within a few runs.
    if constexpr (std::is_same_v<LootField<TDefault>, ValueRef<int>> || std::is_same_v<LootField<TDefault>, int>)
      k.Range(-1'000'000, 1'000'000);
  }
};

}  // namespace yg
