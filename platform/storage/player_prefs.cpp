/*
 * Keeps typed preference values in an in-memory map and moves them to and from a JSON file. Open
 * fills the map through ParsePlayerPrefs, the getters and setters touch only the map, and Save
 * writes all of it through FormatPlayerPrefs. Setters and deletions mark the store dirty; Open,
 * Close or a successful Save to a file clears the mark. A file that can be neither loaded nor
 * moved aside blocks saving until the next Open or Close.
 */
#include "platform/storage/player_prefs.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/storage/atomic_file.h"

namespace yg {

namespace {
using PrefsJson = nlohmann::ordered_json;
}

// Entries collect in a local map that is moved into out only at the end, so an error halfway
// leaves out unchanged. Parsing runs with exceptions off, and malformed text comes back as a
// discarded value.
std::string ParsePlayerPrefs(std::string_view text, std::map<std::string, PlayerPrefs::Value, std::less<>>& out) {
  PrefsJson root = PrefsJson::parse(text, nullptr, false);
  if (root.is_discarded()) return "malformed JSON";
  if (!root.is_object()) return "expected an object {\"version\": 1, \"entries\": {...}}";
  const auto version = root.find("version");
  // The type test must come before get, which throws on a value that is not a number. A version
  // written as 1.0 is refused, since it parses as a float.
  if (version == root.end() || !version->is_number_integer() || version->get<int64_t>() != 1)
    return "/version: expected 1";
  const auto entries = root.find("entries");
  if (entries == root.end() || !entries->is_object()) return "/entries: expected an object";
  std::map<std::string, PlayerPrefs::Value, std::less<>> parsed;
  for (auto it = entries->begin(); it != entries->end(); ++it) {
    const std::string where = "/entries/" + it.key();
    const PrefsJson& v = it.value();
    // Exactly one member is required, which also makes the begin() below valid to dereference.
    if (!v.is_object() || v.size() != 1) return where + ": expected {\"int\"|\"float\"|\"string\": value}";
    const auto first = v.begin();
    const std::string& kind = first.key();
    const PrefsJson& value = first.value();
    if (kind == "int") {
      if (!value.is_number_integer()) return where + "/int: expected an integer";
      const int64_t i = value.get<int64_t>();
      // Values beyond the int64 range wrap in the read above: 18446744073709551615 becomes -1 and
      // would pass the signed range test below, so large unsigned values are tested first.
      if (value.is_number_unsigned() && value.get<uint64_t>() > static_cast<uint64_t>(std::numeric_limits<int>::max()))
        return where + "/int: out of range";
      if (i < std::numeric_limits<int>::min() || i > std::numeric_limits<int>::max()) return where + "/int: out of range";
      parsed[it.key()] = static_cast<int>(i);
    } else if (kind == "float") {
      if (value.is_number()) {
        const double d = value.get<double>();
        // The range is tested as a double because narrowing an out-of-range value to float is
        // undefined; 1e39 is refused here.
        if (std::fabs(d) > std::numeric_limits<float>::max()) return where + "/float: out of range";
        parsed[it.key()] = static_cast<float>(d);
      } else if (value == "nan") {
        parsed[it.key()] = std::numeric_limits<float>::quiet_NaN();
      } else if (value == "inf") {
        parsed[it.key()] = std::numeric_limits<float>::infinity();
      } else if (value == "-inf") {
        parsed[it.key()] = -std::numeric_limits<float>::infinity();
      } else {
        return where + "/float: expected a number";
      }
    } else if (kind == "string") {
      if (!value.is_string()) return where + "/string: expected a string";
      parsed[it.key()] = value.get<std::string>();
    } else {
      return where + ": unknown value kind \"" + kind + "\"";
    }
  }
  out = std::move(parsed);
  return {};
}

std::string FormatPlayerPrefs(const std::map<std::string, PlayerPrefs::Value, std::less<>>& entries) {
  PrefsJson root = PrefsJson::object();
  root["version"] = 1;
  // list points into root, whose ordered form keeps members in a vector, so adding another member
  // to root after this line could leave the reference dangling.
  PrefsJson& list = root["entries"] = PrefsJson::object();
  for (const auto& [key, value] : entries) {
    if (const int* i = std::get_if<int>(&value)) {
      list[key] = {{"int", *i}};
    } else if (const float* f = std::get_if<float>(&value)) {
      // The library dumps a non-finite number as null, which ParsePlayerPrefs would reject, so
      // these go out as strings.
      if (std::isfinite(*f)) list[key] = {{"float", *f}};
      else list[key] = {{"float", std::isnan(*f) ? "nan" : (*f > 0 ? "inf" : "-inf")}};
    } else {
      list[key] = {{"string", std::get<std::string>(value)}};
    }
  }
  // Invalid UTF-8 in a key or string is written as the replacement character instead of making
  // dump throw.
  return root.dump(1, '\t', false, PrefsJson::error_handler_t::replace) + "\n";
}

std::string PlayerPrefs::Open(const std::filesystem::path& file) {
  ++generation_;
  file_ = file;
  entries_.clear();
  dirty_ = false;
  blocked_ = false;
  // file_ is already set here, so a later Save creates the missing file.
  if (!StampOf(file).exists) return {};
  std::string text;
  std::string problem = ReadWholeFile(file, text);
  if (problem.empty()) {
    problem = ParsePlayerPrefs(text, entries_);
    if (problem.empty()) return {};
    problem = fmt::format("the preferences file {} is unreadable ({})", file.string(), problem);
  }
  std::string error;
  const std::filesystem::path aside = MoveAside(file, error);
  // With the bad file still in place, blocked_ makes Save refuse, while values can still be read
  // and set in memory.
  if (aside.empty()) {
    blocked_ = true;
    return problem + "; " + error + "; defaults are used and it is not written over";
  }
  return problem + "; it was kept as " + aside.filename().string() + " and defaults are used";
}

void PlayerPrefs::Close() {
  ++generation_;
  file_.clear();
  entries_.clear();
  dirty_ = false;
  blocked_ = false;
}

// Kinds are not converted: a key holding the float 3.0 gives defaultValue here, just as a missing
// key does. GetFloat and GetString follow the same rule.
int PlayerPrefs::GetInt(std::string_view key, int defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  const int* value = std::get_if<int>(&it->second);
  return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return defaultValue;
  const float* value = std::get_if<float>(&it->second);
  return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto it = entries_.find(key);
  if (it == entries_.end()) return std::string(defaultValue);
  const std::string* value = std::get_if<std::string>(&it->second);
  return value ? *value : std::string(defaultValue);
}

// Marks the store dirty even when the value is the same as before, as the other setters do.
void PlayerPrefs::SetInt(std::string_view key, int value) {
  entries_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
  entries_.insert_or_assign(std::string(key), value);
  dirty_ = true;
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
  entries_.insert_or_assign(std::string(key), std::string(value));
  dirty_ = true;
}
bool PlayerPrefs::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }
// Deleting an absent key leaves the dirty mark alone, unlike DeleteAll, which sets it even on an
// empty store.
void PlayerPrefs::DeleteKey(std::string_view key) {
  if (const auto it = entries_.find(key); it != entries_.end()) {
    entries_.erase(it);
    dirty_ = true;
  }
}
void PlayerPrefs::DeleteAll() {
  entries_.clear();
  dirty_ = true;
}

std::string PlayerPrefs::Save() {
  // A store without a file reports success but stays dirty, as nothing was written.
  if (file_.empty()) return {};
  // Never write over a file that was unreadable at open and could not be moved aside.
  if (blocked_) return "the preferences file " + file_.string() + " is unreadable and is not written over";
  std::string error = WriteFileAtomically(file_, FormatPlayerPrefs(entries_));
  // After a failed write the mark stays set, so a caller checking Dirty can try again.
  if (error.empty()) dirty_ = false;
  return error;
}

// Built on a thread's first call and destroyed when that thread ends, so the reference must not
// outlive it.
PlayerPrefs& Preferences() {
  static thread_local PlayerPrefs prefs;
  return prefs;
}

}  // namespace yg
