/*
 * Chooses the language of the texts at first run by looking for the system's language among those
 * the localization offers.
 */
#include "persistence/localization_system_language_linker.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/app_info/app_info.h"
#include "platform/localization/localization.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void LocalizationSystemLanguageLinker::SelectSystemLanguage() {
  Localization& texts = GetEngine().Texts();
  const std::vector<std::string> languages = texts.Languages();
  // Nothing is selected here, so the language in use stays as it was.
  if (languages.empty()) {
    LogWarning("No localization table to select the system language in");
    return;
  }
  const std::string system = SystemLanguage();
  // The match is exact: a system language "en-US" does not match a listed "en" and leads to the
  // fallback.
  const bool known = std::find(languages.begin(), languages.end(), system) != languages.end();
  texts.SetLanguage(known ? system : texts.FallbackLanguage());
}

void LocalizationSystemLanguageLinker::Describe(KindBuilder<LocalizationSystemLanguageLinker>& k) {
  k.Op("SelectSystemLanguage", &LocalizationSystemLanguageLinker::SelectSystemLanguage);
}

}  // namespace yg
