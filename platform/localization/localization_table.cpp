/*
 * Stores texts as a grid: languages names the columns, and each entry is a key with its row of
 * texts. Text finds the column of the current language, then the key's row, and falls back step by
 * step when either lacks a text. The order of languages must therefore match the order of texts in
 * every entry.
 */
#include "platform/localization/localization_table.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void LocalizationEntry::Describe(KindBuilder<LocalizationEntry>& k) {
  k.Field("key", &LocalizationEntry::key);
  k.Field("texts", &LocalizationEntry::texts);
}

void LocalizationTable::Describe(KindBuilder<LocalizationTable>& k) {
  k.Field("languages", &LocalizationTable::languages);
  k.Field("entries", &LocalizationTable::entries);
  k.Field("currentLanguage", &LocalizationTable::currentLanguage);
  // The wrapper discards the bool, so a caller by name isn't told of an unknown language.
  k.Call<std::string>("SelectLanguage", [](LocalizationTable& t, std::string language) { t.SelectLanguage(language); });
}

const std::string& LocalizationTable::CurrentLanguage() const {
  // With no languages this returns the empty field rather than calling front() on an empty vector.
  if (!currentLanguage.empty() || languages.empty()) return currentLanguage;
  return languages.front();
}

std::string LocalizationTable::Text(std::string_view key) const {
  const auto language = std::find(languages.begin(), languages.end(), CurrentLanguage());
  // With languages English and French, French gives column 1; a current language not in the list
  // gives column 0.
  const size_t column = language == languages.end() ? 0 : static_cast<size_t>(language - languages.begin());
  for (const LocalizationEntry& e : entries) {
    if (e.key != key) continue;
    if (column < e.texts.size() && !e.texts[column].empty()) return e.texts[column];
    if (!e.texts.empty()) return e.texts.front();
  }
  return std::string(key);
}

bool LocalizationTable::SelectLanguage(std::string_view language) {
  if (std::find(languages.begin(), languages.end(), language) == languages.end()) return false;
  currentLanguage = std::string(language);
  return true;
}

// Selects nothing itself; the result can be passed to SelectLanguage, which refuses the empty
// string returned here when there are no languages.
std::string LocalizationTable::LanguageFor(std::string_view systemLanguage) const {
  if (std::find(languages.begin(), languages.end(), systemLanguage) != languages.end()) return std::string(systemLanguage);
  return languages.empty() ? std::string() : languages.front();
}

LocalizationTable* LocalizationTable::Instance(const Engine& engine) {
  const auto tables = const_cast<Engine&>(engine).Assets().FindAll<LocalizationTable>();
  return tables.empty() ? nullptr : tables.front();
}

}  // namespace yg
