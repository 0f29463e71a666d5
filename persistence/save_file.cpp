/*
 * Keeps named, typed values in memory as a list in insertion order plus an index from key to list
 * position, and carries them to and from disk through SaveUtility. Store is the one place that
 * adds an entry, so the list and the index grow together. Save clones the entries into the record
 * before writing and Load clones the record back into the map, so the two own separate value
 * objects.
 */
#include "persistence/save_file.h"

#include "platform/reflect.h"

namespace yg {

void SaveFile::Describe(KindBuilder<SaveFile>& k) {
  k.Field("fileName", &SaveFile::fileName);
  k.Field("prettyPrint", &SaveFile::prettyPrint);
  k.Op("Save", &SaveFile::Save);
  k.Op("Load", &SaveFile::Load);
  k.Op("DeleteAll", &SaveFile::DeleteAll);
}

void SaveFile::OnEnabled() {
  entries_.clear();
  index_.clear();
}

void SaveFile::Set(const std::string& name, const std::optional<std::string>& value) {
  if (!value) throw std::runtime_error("Type doesn't exist");
  Store(name, std::make_unique<StringData>(*value));
}

void SaveFile::SetValue(const std::string& name, const SaveValue& value) {
  std::unique_ptr<Data> data;
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        // An empty value or a float list matches neither condition, leaves data null and so
        // reaches the throw below.
        if constexpr (!std::is_same_v<V, std::monostate> && !std::is_same_v<V, std::vector<float>>) data = MakeData(v);
      },
      value);
  if (!data) throw std::runtime_error("Type doesn't exist");
  Store(name, std::move(data));
}

void SaveFile::Store(const std::string& name, std::unique_ptr<Data> data) {
  if (const auto it = index_.find(name); it != index_.end()) {
    // Replacing keeps the position: storing B again in A, B, C leaves that order and the index as
    // they are.
    entries_[it->second].second = std::move(data);
    return;
  }
  index_.emplace(name, entries_.size());
  entries_.emplace_back(name, std::move(data));
}

const Data* SaveFile::Find(std::string_view name) const {
  const auto it = index_.find(std::string(name));
  return it == index_.end() ? nullptr : entries_[it->second].second.get();
}

void SaveFile::DeleteKey(const std::string& name) {
  const auto it = index_.find(name);
  if (it == index_.end()) throw std::runtime_error("SaveData key doesn't exist");
  entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(it->second));
  // Erasing moves the later entries down, so positions are rebuilt: removing A from A=0, B=1, C=2
  // gives B=0, C=1.
  index_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

void SaveFile::DeleteAll() {
  entries_.clear();
  index_.clear();
  save.names.clear();
  save.saves.clear();
  Save();
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& [name, data] : entries_) keys.push_back(name);
  return keys;
}

void SaveFile::Save() {
  save.names.clear();
  save.saves.clear();
  save.names.reserve(entries_.size());
  save.saves.reserve(entries_.size());
  for (const auto& [name, data] : entries_) {
    save.names.push_back(name);
    save.saves.push_back(data->Clone());
  }
  try {
    SaveUtility::SaveData(fileName, save, prettyPrint, &io_);
  } catch (...) {
    // A save that fails in its last step may already have moved a file aside, so that report is
    // logged before the exception goes on.
    LogIo();
    throw;
  }
  LogIo();
}

void SaveFile::Load() {
  SaveUtility::LoadData(fileName, save, &io_);
  LogIo();
  entries_.clear();
  index_.clear();
  // Indexing both lists by i relies on their equal length, which SaveDataFromJson demands of what
  // it reads.
  for (size_t i = 0; i < save.names.size(); ++i) Store(save.names[i], save.saves[i]->Clone());
}

void SaveFile::LogIo() {
  for (const std::string& e : io_.errors) LogError(e);
  for (const std::string& w : io_.warnings) LogWarning(w);
  io_.errors.clear();
  io_.warnings.clear();
}

}  // namespace yg
