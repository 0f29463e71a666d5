#pragma once
// IIdentifier: a record that carries its own key, and how databases hold such records.

#include <concepts>
#include <string>
#include <type_traits>

#include <fmt/format.h>

#include "platform/engine/data_asset.h"
#include "platform/object/object.h"

namespace yg {

// Implemented by the records that databases look up by key.
template <typename K>
class IIdentifier {
 public:
  virtual ~IIdentifier() = default;
  // The record's key.
  virtual K ID() const = 0;

 protected:
  IIdentifier() = default;
  IIdentifier(const IIdentifier&) = default;
  IIdentifier& operator=(const IIdentifier&) = default;
};

// How a database array holds records of type T: a data asset record (a skill, an item, a
// character) is held by reference as Ref<T>, any other record by value as T. Lookups hand out
// T* in both cases (nullptr for none, and for a missing or destroyed asset).
template <typename T>
struct DatabaseEntry {
  static constexpr bool kIsAsset = std::derived_from<T, DataAsset>;
  using Type = std::conditional_t<kIsAsset, Ref<T>, T>;

  static T* Get(Type& entry) {
    if constexpr (kIsAsset) return entry.Get();
    else return &entry;
  }
};

template <typename K, typename T>
concept IdentifiedRecord = std::derived_from<T, IIdentifier<K>>;

namespace detail {
// A key as it appears in messages.
template <typename K>
std::string KeyText(const K& key) {
  return fmt::format("{}", key);
}
}  // namespace detail

}  // namespace yg
