#include "persistence/save_data.h"

#include <stdexcept>
#include <unordered_map>
#include <unordered_set>

#include <fmt/format.h>

#include "platform/storage/crc32.h"

namespace yg {

namespace {
using Json = nlohmann::ordered_json;

// The integrity check of a save text: the CRC-32 of the compact JSON of every other member, as
// eight hex digits in the member "checksum" (which readers that know nothing of it skip).
constexpr const char* kChecksumMember = "checksum";

std::string ChecksumOf(const Json& root) {
  return fmt::format("{:08x}", Crc32(root.dump(-1, ' ', false, Json::error_handler_t::replace)));
}

// Files of the builds before the check hold only these members.
bool IsOlderMember(const std::string& key) { return key == "names" || key == "saves" || key == "references"; }

// Empty when `root` is intact: its checksum matches, or it has none and nothing but the members
// older builds wrote (a damaged "checksum" name is not taken for an older file). Takes the
// checksum member out of `root`.
std::string CheckIntegrity(Json& root) {
  const auto member = root.find(kChecksumMember);
  if (member == root.end()) {
    for (const auto& [key, value] : root.items())
      if (!IsOlderMember(key)) return fmt::format("unknown member \"{}\" and no checksum", key);
    return {};
  }
  if (!member->is_string()) return "/checksum: expected a string";
  const std::string stored = member->get<std::string>();
  root.erase(member);
  const std::string computed = ChecksumOf(root);
  if (stored != computed) return fmt::format("the checksum does not match (stored {}, content {})", stored, computed);
  return {};
}
}  // namespace

SaveData::SaveData(const SaveData& other) : names(other.names) {
  saves.reserve(other.saves.size());
  // Each value is cloned so the two records share nothing, and a null slot stays null to keep the
  // positions in step with names.
  for (const auto& d : other.saves) saves.push_back(d ? d->Clone() : nullptr);
}

SaveData& SaveData::operator=(const SaveData& other) {
  // The copy is finished before this record changes, so a clone that throws leaves it intact. The
  // temporary must bind to a move assignment; with the copy assignment alone this line would call
  // itself without end.
  if (this != &other) *this = SaveData(other);
  return *this;
}

std::string SaveDataToJson(const SaveData& record, bool prettyPrint) {
  Json root = Json::object();
  root["names"] = record.names;
  Json saves = Json::array();
  Json refs = Json::array();
  for (size_t i = 0; i < record.saves.size(); ++i) {
    const Data* d = record.saves[i].get();
    // A file the reader would refuse is never written.
    if (!d) throw std::invalid_argument(fmt::format("the save value of \"{}\" is missing", i < record.names.size() ? record.names[i] : std::to_string(i)));
    saves.push_back(Json{{"rid", i}});
    refs.push_back(Json{{"rid", i}, {"type", d->KindName()}, {"data", d->ToJson()}});
  }
  root["saves"] = std::move(saves);
  root["references"] = Json{{"RefIds", std::move(refs)}};
  root[kChecksumMember] = ChecksumOf(root);
  // Text that is not UTF-8 cannot be written as JSON; its bad bytes become U+FFFD rather than
  // losing the whole save.
  return prettyPrint ? root.dump(2, ' ', false, Json::error_handler_t::replace)
                     : root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string SaveDataFromJson(std::string_view text, SaveData& record) {
  if (text.empty()) return {};
  Json root;
  try {
    root = Json::parse(text);
  } catch (const Json::parse_error& e) {
    return fmt::format("malformed JSON at byte {} of the text", e.byte);
  } catch (const Json::exception&) {
    // A number too large for any float is no parse error but an out-of-range one.
    return "malformed JSON: a number out of range";
  }
  if (!root.is_object()) return "the save text is not a JSON object";
  if (std::string problem = CheckIntegrity(root); !problem.empty()) return problem;

  SaveData result;
  bool hasNames = false, hasSaves = false;
  if (const auto names = root.find("names"); names != root.end()) {
    hasNames = true;
    if (!names->is_array()) return "/names: expected an array of strings";
    for (size_t i = 0; i < names->size(); ++i) {
      if (!(*names)[i].is_string()) return fmt::format("/names/{}: expected a string", i);
      result.names.push_back((*names)[i].get<std::string>());
    }
  }
  if (const auto saves = root.find("saves"); saves != root.end()) {
    hasSaves = true;
    if (!saves->is_array()) return "/saves: expected an array";
    std::unordered_map<int64_t, const Json*> refs;
    if (const auto references = root.find("references"); references != root.end()) {
      if (!references->is_object()) return "/references: expected an object";
      const auto ids = references->find("RefIds");
      if (ids == references->end() || !ids->is_array()) return "/references/RefIds: expected an array";
      for (size_t i = 0; i < ids->size(); ++i) {
        const Json& ref = (*ids)[i];
        const std::string where = fmt::format("/references/RefIds/{}", i);
        if (!ref.is_object() || !ref.contains("rid") || !ref["rid"].is_number_integer())
          return where + ": expected {\"rid\": integer, \"type\": kind, \"data\": {...}}";
        if (!refs.emplace(ref["rid"].get<int64_t>(), &ref).second)
          return where + fmt::format(": rid {} is repeated", ref["rid"].get<int64_t>());
      }
    }
    for (size_t i = 0; i < saves->size(); ++i) {
      const Json& s = (*saves)[i];
      const std::string where = fmt::format("/saves/{}", i);
      if (!s.is_object() || !s.contains("rid")) return where + ": expected {\"rid\": integer}";
      if (s["rid"].is_null()) return where + ": the value is missing";
      if (!s["rid"].is_number_integer()) return where + "/rid: expected an integer";
      const auto ref = refs.find(s["rid"].get<int64_t>());
      if (ref == refs.end()) return where + fmt::format(": rid {} has no entry in /references/RefIds", s["rid"].get<int64_t>());
      const Json& entry = *ref->second;
      const auto type = entry.find("type");
      if (type == entry.end() || !type->is_string()) return where + ": its reference has no \"type\"";
      std::unique_ptr<Data> data = Data::Make(type->get<std::string>());
      if (!data) return where + ": unknown value kind \"" + type->get<std::string>() + "\"";
      const auto content = entry.find("data");
      if (content == entry.end()) return where + ": its reference has no \"data\"";
      if (std::string error = data->FromJson(*content); !error.empty())
        return where + " (" + type->get<std::string>() + "): " + error;
      result.saves.push_back(std::move(data));
    }
  }
  if (!hasNames) result.names = record.names;
  if (!hasSaves) result.saves = SaveData(record).saves;
  if (result.names.size() != result.saves.size())
    return fmt::format("\"names\" holds {} keys but \"saves\" holds {} values", result.names.size(), result.saves.size());
  std::unordered_set<std::string_view> seen;
  for (size_t i = 0; i < result.names.size(); ++i)
    if (!seen.insert(result.names[i]).second) return fmt::format("/names/{}: the key \"{}\" is repeated", i, result.names[i]);
  record = std::move(result);
  return {};
}

}  // namespace yg
