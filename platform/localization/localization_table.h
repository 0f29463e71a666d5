#pragma once
// The localization table: the game's texts by key, one text per language, and the language in use.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"

namespace yg {

template <typename T>
class KindBuilder;
class Engine;

struct LocalizationEntry {
  static void Describe(KindBuilder<LocalizationEntry>& k);
  std::string key;
  // One text per language of the table, in the table's order.
  std::vector<std::string> texts;
};

class LocalizationTable : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "LocalizationTable"; }
  static void Describe(KindBuilder<LocalizationTable>& k);

  // Language names ("English", "French"), the first one the fallback.
  std::vector<std::string> languages;
  std::vector<LocalizationEntry> entries;
  // The language in use; empty: the first.
  std::string currentLanguage;

  // The key's text in the current language, else in the first language, else the key itself.
  std::string Text(std::string_view key) const;
  // Selects `language` when the table has it; false otherwise (nothing changes).
  bool SelectLanguage(std::string_view language);
  // The table's language for a system language: itself when the table has it, else the first.
  std::string LanguageFor(std::string_view systemLanguage) const;
  const std::string& CurrentLanguage() const;

  // The engine's single table, or nullptr.
  static LocalizationTable* Instance(const Engine& engine);
};

}  // namespace yg
