#pragma once
// SaveFile: the save file's contents in memory (a map from keys to typed values), read from and
// written to the file through SaveUtility.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "persistence/save_data.h"
#include "persistence/save_utility.h"
#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;

class SaveFile : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "SaveFile"; }
  static void Describe(KindBuilder<SaveFile>& k);

  // The record last read or written (read-only for authors).
  SaveData save;
  std::string fileName = "PlayerFile.sav";
  // Whether the JSON text is indented.
  bool prettyPrint = false;

  // Stores `value` under `name`, replacing an existing entry. Supported kinds: int, float,
  // string, bool, Vector2, Vector3; any other kind, or no value, throws "Type doesn't exist".
  template <typename T>
  void Set(const std::string& name, const T& value);
  void Set(const std::string& name, const std::optional<std::string>& value);
  // Stores a value given untyped (an empty value throws "Type doesn't exist").
  void SetValue(const std::string& name, const SaveValue& value);

  // The value under `name` as a T (a value of another kind throws InvalidCastError); for an
  // absent key the warning "SaveData key <name> doesn't exist, returning default value" and T{}.
  template <typename T>
  T Get(const std::string& name) const;
  // The stored value under `name`, or nullptr.
  const Data* Find(std::string_view name) const;

  bool HasKey(const std::string& name) const { return index_.contains(name); }
  // Removes the entry; throws "SaveData key doesn't exist" when there is none.
  void DeleteKey(const std::string& name);
  // Empties the map and the record, then saves (the file is rewritten empty).
  void DeleteAll();
  // Writes the map's entries, in the order they were added, to the file.
  void Save();
  // Reads the file and replaces the map with its entries; on failure the map is left as it was.
  void Load();

  // The keys in enumeration order.
  std::vector<std::string> Keys() const;
  size_t Count() const { return entries_.size(); }

  // Flush on every save (off only for measurements); time the last save spent flushing.
  void SetSync(bool sync) { io_.sync = sync; }
  double LastSyncSeconds() const { return io_.syncSeconds; }

  // A freshly loaded asset starts with an empty map.
  void OnEnabled() override;

 private:
  template <typename T>
  static std::unique_ptr<Data> MakeData(const T& value);
  void Store(const std::string& name, std::unique_ptr<Data> data);
  void LogIo();

  std::vector<std::pair<std::string, std::unique_ptr<Data>>> entries_;
  std::unordered_map<std::string, size_t> index_;
  SaveIoState io_;
};

template <typename T>
std::unique_ptr<Data> SaveFile::MakeData(const T& value) {
  if constexpr (std::is_same_v<T, int>) return std::make_unique<IntData>(value);
  else if constexpr (std::is_same_v<T, float>) return std::make_unique<FloatData>(value);
  else if constexpr (std::is_same_v<T, bool>) return std::make_unique<BoolData>(value);
  else if constexpr (std::is_convertible_v<T, std::string_view>)
    return std::make_unique<StringData>(std::string(std::string_view(value)));
  else if constexpr (std::is_same_v<T, Vector2>) return std::make_unique<Vector2Data>(value);
  else if constexpr (std::is_same_v<T, Vector3>) return std::make_unique<Vector3Data>(value);
  else return nullptr;
}

template <typename T>
void SaveFile::Set(const std::string& name, const T& value) {
  std::unique_ptr<Data> data = MakeData(value);
  if (!data) throw std::runtime_error("Type doesn't exist");
  Store(name, std::move(data));
}

template <typename T>
T SaveFile::Get(const std::string& name) const {
  const Data* data = Find(name);
  if (!data) {
    LogWarning("SaveData key " + name + " doesn't exist, returning default value");
    return T{};
  }
  SaveValue value = data->Value();
  T* typed = std::get_if<T>(&value);
  if (!typed) throw InvalidCastError();
  return std::move(*typed);
}

}  // namespace yg
