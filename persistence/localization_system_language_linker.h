#pragma once
// LocalizationSystemLanguageLinker: selects the system's language in the localization table
// when it first runs.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/localization/localization_table.h"

namespace yg {

template <typename T>
class KindBuilder;

class LocalizationSystemLanguageLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "LocalizationSystemLanguageLinker";
  static void Describe(KindBuilder<LocalizationSystemLanguageLinker>& k);

  // The table in use, found at run time.
  Ref<LocalizationTable> localization;

  // The table's language for the system's language (its first language when it has not that one).
  void SelectSystemLanguage();
  void OnFirstRun() override { SelectSystemLanguage(); }
};

}  // namespace yg
