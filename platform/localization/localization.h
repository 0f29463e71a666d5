#pragma once
// Localization: turns a text key into the text of the current language.

#include <string>
#include <string_view>
#include <vector>

#include "platform/object/object.h"

namespace yg {

class LocalizationTable;

// The engine's text service. Tables join it when they are loaded; a key is looked up in the
// tables of the current language, then in those of the fallback language. An empty key or
// exactly "[]" reads as "WIP" (a text not written yet); a key no table knows reads as itself,
// so a missing text shows where it belongs.
class Localization {
 public:
  static constexpr std::string_view kWip = "WIP";
  static constexpr std::string_view kDefaultLanguage = "English";

  const std::string& Language() const { return language_; }
  // Switches the language texts are read in; a language without tables falls back.
  void SetLanguage(std::string language) { language_ = std::move(language); }
  const std::string& FallbackLanguage() const { return fallback_; }
  void SetFallbackLanguage(std::string language) { fallback_ = std::move(language); }

  // The text of `key` (see above). The view stays valid while the tables live.
  std::string_view Text(std::string_view key) const;
  // Whether some table of `language` holds `key`.
  bool Has(std::string_view language, std::string_view key) const;
  // The languages of the tables, in the order they joined, without repeats.
  std::vector<std::string> Languages() const;

  void AddTable(LocalizationTable& table);
  void RemoveTable(const LocalizationTable& table);

 private:
  const std::string* Find(std::string_view language, std::string_view key) const;

  std::string language_{kDefaultLanguage};
  std::string fallback_{kDefaultLanguage};
  std::vector<Ref<LocalizationTable>> tables_;
};

}  // namespace yg
