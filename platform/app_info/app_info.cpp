/*
 * Holds the process-wide application settings, composes the version text from build-time macros,
 * and derives a language name from POSIX locale strings. SystemLanguage picks an environment value
 * and hands it to LanguageOfLocale.
 */
#include "platform/app_info/app_info.h"

#include <cctype>
#include <cstdlib>
#include <utility>

// The build passes the project's version and, when it knows it, the git commit.
#ifndef YG_VERSION
#define YG_VERSION "0.1.0"
#endif

namespace yg {

ApplicationState& Application() {
  // Built on the first call and shared by later ones; the fields have no lock of their own.
  static ApplicationState state;
  return state;
}

std::string AppVersion() { return YG_VERSION; }

std::string AppGitCommit() {
#ifdef YG_GIT_COMMIT
  return YG_GIT_COMMIT;
#else
  return {};
#endif
}

std::string VersionText() {
  const std::string commit = AppGitCommit();
  return commit.empty() ? AppVersion() : AppVersion() + " (" + commit + ")";
}

bool IsDevelopmentBuild() {
#ifdef NDEBUG
  return false;
#else
  return true;
#endif
}

std::string LanguageOfLocale(const std::string& locale) {
  std::string code;
  for (char c : locale) {
    // Stops at the first non-letter, so "fr_FR.UTF-8" gives "fr" and "C.UTF-8" gives "c". The
    // casts matter because isalpha is undefined for negative char values.
    if (!std::isalpha(static_cast<unsigned char>(c))) break;
    code += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (code == "c" || code == "posix") return "English";
  static const std::pair<const char*, const char*> kLanguages[] = {
      {"en", "English"},   {"fr", "French"},   {"de", "German"},     {"es", "Spanish"},   {"it", "Italian"},
      {"pt", "Portuguese"}, {"nl", "Dutch"},   {"sv", "Swedish"},    {"no", "Norwegian"}, {"nb", "Norwegian"},
      {"da", "Danish"},    {"fi", "Finnish"},  {"is", "Icelandic"},  {"pl", "Polish"},    {"ru", "Russian"},
      {"uk", "Ukrainian"}, {"cs", "Czech"},    {"hu", "Hungarian"},  {"ro", "Romanian"},  {"el", "Greek"},
      {"tr", "Turkish"},   {"ja", "Japanese"}, {"ko", "Korean"},     {"zh", "Chinese"},   {"ar", "Arabic"},
      {"he", "Hebrew"},    {"th", "Thai"},     {"vi", "Vietnamese"}, {"id", "Indonesian"}};
  for (const auto& [iso, name] : kLanguages)
    if (code == iso) return name;
  return "Unknown";
}

std::string SystemLanguage() {
  for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset; the first non-empty one decides, even when its language
    // is "Unknown".
    if (value && *value) return LanguageOfLocale(value);
  }
  return "English";
}

}  // namespace yg
