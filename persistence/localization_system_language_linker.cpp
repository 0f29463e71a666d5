#include "persistence/localization_system_language_linker.h"

#include "platform/app_info/app_info.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void LocalizationSystemLanguageLinker::SelectSystemLanguage() {
  localization = LocalizationTable::Instance(GetEngine());
  LocalizationTable* table = localization.Get();
  if (!table) {
    LogWarning("No localization table to select the system language in");
    return;
  }
  table->SelectLanguage(table->LanguageFor(SystemLanguage()));
}

void LocalizationSystemLanguageLinker::Describe(KindBuilder<LocalizationSystemLanguageLinker>& k) {
  k.Op("SelectSystemLanguage", &LocalizationSystemLanguageLinker::SelectSystemLanguage);
}

}  // namespace yg
