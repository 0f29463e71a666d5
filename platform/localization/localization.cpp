/*
 * Resolves a text key by scanning the joined tables, first for the current language and then for
 * the fallback. Find does the scan and returns null on a miss, which lets Text move on to its next
 * choice. Tables are searched in joining order, so the earliest one that holds a key wins.
 */
#include "platform/localization/localization.h"

#include <algorithm>

#include "platform/localization/localization_table.h"

namespace yg {

const std::string* Localization::Find(std::string_view language, std::string_view key) const {
  for (const auto& ref : tables_)
    if (const LocalizationTable* table = ref.Get(); table && table->language == language)
      if (const std::string* text = table->Find(key)) return text;
  return nullptr;
}

std::string_view Localization::Text(std::string_view key) const {
  if (key.empty() || key == "[]") return kWip;
  if (const std::string* text = Find(language_, key)) return *text;
  if (const std::string* text = Find(fallback_, key)) return *text;
  // This view points at the caller's own characters, so it lasts only as long as they do.
  return key;
}

bool Localization::Has(std::string_view language, std::string_view key) const { return Find(language, key) != nullptr; }

std::vector<std::string> Localization::Languages() const {
  std::vector<std::string> out;
  for (const auto& ref : tables_)
    if (const LocalizationTable* table = ref.Get())
      if (std::find(out.begin(), out.end(), table->language) == out.end()) out.push_back(table->language);
  return out;
}

void Localization::AddTable(LocalizationTable& table) {
  for (const auto& ref : tables_)
    if (ref.Get() == &table) return;
  tables_.emplace_back(&table);
}

void Localization::RemoveTable(const LocalizationTable& table) {
  // Also sweeps out references that no longer yield a table.
  std::erase_if(tables_, [&](const Ref<LocalizationTable>& ref) { return ref.Get() == &table || !ref.Get(); });
}

}  // namespace yg
