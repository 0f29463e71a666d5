#pragma once
// SaveData: the save file's content, the keys and their values in two parallel lists, and the
// JSON text it is written as.
//
//   {"names": ["Hero", "Gold"],
//    "saves": [{"rid": 0}, {"rid": 1}],
//    "references": {"RefIds": [{"rid": 0, "type": "StringData", "data": {"value": "..."}},
//                              {"rid": 1, "type": "IntData", "data": {"value": 120}}]},
//    "checksum": "5e0c8a1f"}
//
// Each element of "saves" refers by "rid" to an entry of "references"/"RefIds", which records
// its kind (one of the six Data kinds) and its content. "checksum" is the CRC-32 of the compact
// JSON of the other members: a text whose content does not match it is damaged. A text without
// one (written before the check) is read as it is, unless it holds members those builds never
// wrote.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "persistence/data.h"

namespace yg {

struct SaveData {
  SaveData() = default;
  SaveData(const SaveData& other);
  SaveData& operator=(const SaveData& other);
  SaveData(SaveData&&) noexcept = default;
  SaveData& operator=(SaveData&&) noexcept = default;

  std::vector<std::string> names;
  std::vector<std::unique_ptr<Data>> saves;
};

// The JSON text of `record`, indented when `prettyPrint`.
std::string SaveDataToJson(const SaveData& record, bool prettyPrint);

// Overwrites `record` from `text`: members present replace the fields, members absent leave
// them; an empty text changes nothing. The result must have parallel lists and distinct keys.
// On any problem `record` is left as it was and the problem is returned ("/saves/2: ...");
// returns an empty string on success.
std::string SaveDataFromJson(std::string_view text, SaveData& record);

}  // namespace yg
