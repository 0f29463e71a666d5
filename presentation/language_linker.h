#pragma once
// LanguageLinker: the language texts are read in follows a shared string (the settings' choice,
// kept in the preferences); after each switch it raises `languageChanged`, which the labels
// that show localized texts listen to.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class LanguageLinker : public Component {
 public:
  static constexpr std::string_view kKindName = "LanguageLinker";
  static void Describe(KindBuilder<LanguageLinker>& k);
  LanguageLinker() = default;
  LanguageLinker(const LanguageLinker& other)
      : Component(other), language(other.language), languageChanged(other.languageChanged) {}

  Ref<SharedValue<std::string>> language;
  Ref<SharedEvent<>> languageChanged;

  // Selects `value` (an empty one changes nothing), then raises languageChanged.
  void Apply(const std::string& value);

  // Follows the string from creation to destruction and applies its current value when it first
  // runs, since a value that never changed has raised nothing.
  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  Ref<SharedValue<std::string>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
