#pragma once
// The player-preferences store: int, float and string values by key, kept in one file of the
// data folder ("PlayerPrefs.json") and written whole and atomically when flushed.
//
// The file: {"version": 1, "entries": {"<key>": {"int": 3} | {"float": 0.5} | {"string": "x"}}}
// (a float that is not finite is written as the string "nan", "inf" or "-inf"). One key holds
// one value; setting another kind under it replaces it.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace yg {

class PlayerPrefs {
 public:
  using Value = std::variant<int, float, std::string>;
  static constexpr std::string_view kFileName = "PlayerPrefs.json";

  // Reads the store from `file`. A missing file gives an empty store. An unreadable one is
  // moved aside (never written over) and the store starts empty; the returned text says what
  // was wrong and where the file went. Returns an empty string when the file was fine.
  std::string Open(const std::filesystem::path& file);
  // Forgets the file and every value (the store then lives in memory only).
  void Close();
  const std::filesystem::path& File() const { return file_; }
  // Counts the opens and closes: what was read from the store before is stale once it changed.
  uint64_t Generation() const { return generation_; }

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the store to its file when it has one. Returns an empty string on success, else what
  // failed (the file on disk is then left as it was).
  std::string Save();
  // True when values changed since the last load or save.
  bool Dirty() const { return dirty_; }

  const std::map<std::string, Value, std::less<>>& Entries() const { return entries_; }

 private:
  std::filesystem::path file_;
  std::map<std::string, Value, std::less<>> entries_;
  bool dirty_ = false;
  bool blocked_ = false;  // unreadable at open and still in place
  uint64_t generation_ = 0;
};

// Parses the text of a preferences file into `out`. Returns an empty string when it is valid,
// otherwise what is wrong and where ("/entries/Volume: expected {\"int\"|\"float\"|\"string\": value}").
std::string ParsePlayerPrefs(std::string_view text, std::map<std::string, PlayerPrefs::Value, std::less<>>& out);
// The text of a preferences file holding `entries`.
std::string FormatPlayerPrefs(const std::map<std::string, PlayerPrefs::Value, std::less<>>& entries);

// The preferences store (preferences belong to the device, not to one scene): one per thread,
// so that a host running several players' games swaps each one's own in around its frames.
PlayerPrefs& Preferences();

}  // namespace yg
