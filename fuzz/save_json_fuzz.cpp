// The save record's JSON text read from arbitrary text: it is refused whole (leaving the record
// as it was) or read into a record whose own JSON reads back to the same keys and values.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "persistence/save_data.h"

namespace {
bool SameValues(const yg::SaveData& a, const yg::SaveData& b) {
  if (a.names != b.names || a.saves.size() != b.saves.size()) return false;
  for (size_t i = 0; i < a.saves.size(); ++i)
    if (a.saves[i]->KindName() != b.saves[i]->KindName() || a.saves[i]->ToJson() != b.saves[i]->ToJson()) return false;
  return true;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  yg::SaveData record;
  record.names = {"kept"};
  record.saves.push_back(std::make_unique<yg::IntData>(1));
  const yg::SaveData before = record;
  const std::string error = yg::SaveDataFromJson(text, record);
  if (!error.empty()) {
    if (!SameValues(record, before)) std::abort();  // a refused text changes nothing
    return 0;
  }
  if (record.names.size() != record.saves.size()) std::abort();
  yg::SaveData again;
  if (!yg::SaveDataFromJson(yg::SaveDataToJson(record, size % 2 == 0), again).empty()) std::abort();
  if (!SameValues(record, again)) std::abort();
  return 0;
}
