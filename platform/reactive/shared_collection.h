#pragma once
// Collections of shared values by string key, and their per-object copies.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/component.h"
#include "platform/reactive/shared_value.h"

namespace yg {

// A data asset mapping string keys to shared values, in insertion order.
class SharedCollection : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SharedCollection"; }

  // Adds or replaces the value under `key`; the value is not owned.
  void Set(const std::string& key, SharedValueBase& value);
  // Adds or replaces the value under `key`, owned by the collection.
  SharedValueBase& SetOwned(const std::string& key, std::unique_ptr<SharedValueBase> value);
  bool Remove(std::string_view key);
  bool Contains(std::string_view key) const { return Find(key) != nullptr; }
  void Clear() { entries_.clear(); }
  size_t Count() const { return entries_.size(); }

  // The value under `key`, or nullptr (also when it is of another type).
  SharedValueBase* Find(std::string_view key) const;
  template <typename T>
  SharedValue<T>* Find(std::string_view key) const {
    return dynamic_cast<SharedValue<T>*>(Find(key));
  }
  const std::string& KeyAt(size_t index) const { return entries_.at(index).key; }
  SharedValueBase* ValueAt(size_t index) const { return entries_.at(index).value.Get(); }

 private:
  struct Entry {
    std::string key;
    Ref<SharedValueBase> value;
    std::unique_ptr<SharedValueBase> owned;
  };
  std::vector<Entry> entries_;
};

// A per-object collection: each time it is enabled it copies every value of
// `base` into values of its own, looked up by key.
class SharedCollectionInstance : public Component {
 public:
  SharedCollectionInstance() = default;
  explicit SharedCollectionInstance(SharedCollection* base) : base_(base) {}
  SharedCollectionInstance(const SharedCollectionInstance& other) : Component(other), base_(other.base_) {}

  void SetBase(SharedCollection* base) { base_ = base; }
  SharedCollection* Base() const { return base_.Get(); }

  // This object's copy under `key`, or nullptr.
  SharedValueBase* Find(std::string_view key);
  template <typename T>
  SharedValue<T>* Find(std::string_view key) {
    return dynamic_cast<SharedValue<T>*>(Find(key));
  }

  void OnEnabled() override { Refresh(); }

 private:
  void Refresh();
  Ref<SharedCollection> base_;
  std::vector<std::pair<std::string, std::unique_ptr<SharedValueBase>>> copies_;
  bool filled_ = false;
};

}  // namespace yg
