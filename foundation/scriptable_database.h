#pragma once
// ScriptableDatabase: a data asset that looks up its authored records by key.

#include <cstddef>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/i_identifier.h"
#include "platform/engine/data_asset.h"

namespace yg {

// An authored array of records looked up by their ID. The lookup is rebuilt at every GetData
// and Initialize: the first record of an ID wins, each later one is reported as a warning.
// Concrete databases override KindName(), which names them in that warning.
template <typename K, typename T>
  requires IdentifiedRecord<K, T>
class ScriptableDatabase : public DataAsset {
 public:
  using Entry = typename DatabaseEntry<T>::Type;

  ScriptableDatabase() = default;
  // Copies the authored records; the copy's lookup is built from its own array when asked.
  ScriptableDatabase(const ScriptableDatabase& other) : DataAsset(other), database(other.database) {}

  std::string_view KindName() const override { return "ScriptableDatabase"; }

  // The authored records (Ref<T> for data asset records); missing asset records are skipped.
  std::vector<Entry> database;

  // The authored array.
  const std::vector<Entry>& Datas() const { return database; }
  // The lookup as last built: each key's place in `database`. Places, not pointers, so the
  // array may grow or be replaced before the next build without the lookup dangling.
  const std::unordered_map<K, size_t>& Database() const { return lookup_; }
  // The record under `id` in the lookup as last built, without rebuilding or warning; nullptr
  // when there is none, when its place is gone or when the asset there is missing.
  T* Find(const K& id) {
    auto it = lookup_.find(id);
    if (it == lookup_.end() || it->second >= database.size()) return nullptr;
    return DatabaseEntry<T>::Get(database[it->second]);
  }
  // The lookup's keys as last built, in array order without repeats; does not rebuild.
  const std::vector<K>& Keys() const { return keys_; }
  bool Initialized() const { return initialized_; }

  // The record under `id` after rebuilding the lookup; nullptr and the warning
  // "Database ID doesnt exist: <id>" when there is none.
  virtual T* GetData(const K& id) {
    Initialize();
    if (T* record = Find(id)) return record;
    LogWarning("Database ID doesnt exist: " + detail::KeyText(id));
    return nullptr;
  }

  // Rebuilds the lookup from `database`, then marks the database initialized.
  virtual void Initialize() {
    lookup_.clear();
    keys_.clear();
    for (size_t i = 0; i < database.size(); ++i) {
      T* record = DatabaseEntry<T>::Get(database[i]);
      if (!record) continue;
      K id = record->ID();
      if (lookup_.contains(id)) {
        LogWarning(std::string(KindName()) + " is trying to add existing key\nAborting binding key: " +
                   detail::KeyText(id));
        continue;
      }
      keys_.push_back(id);
      lookup_.emplace(std::move(id), i);
    }
    initialized_ = true;
  }

  void Uninitialize() { initialized_ = false; }

  // Loading the asset clears the initialized mark.
  void OnEnabled() override { Uninitialize(); }

 private:
  std::unordered_map<K, size_t> lookup_;
  std::vector<K> keys_;
  bool initialized_ = false;
};

}  // namespace yg
