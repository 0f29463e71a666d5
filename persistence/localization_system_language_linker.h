#pragma once
// LocalizationSystemLanguageLinker: selects the system's language in the engine's localization
// when it first runs.

#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class LocalizationSystemLanguageLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "LocalizationSystemLanguageLinker";
  static void Describe(KindBuilder<LocalizationSystemLanguageLinker>& k);

  // Reads texts in the system's language when some table is written in it; otherwise the
  // localization's fallback language.
  void SelectSystemLanguage();
  void OnFirstRun() override { SelectSystemLanguage(); }
};

}  // namespace yg
