/*
 * Switches the language of the engine's texts when a shared string changes and once at the first
 * run, then tells listeners through an event.
 */
#include "presentation/language_linker.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void LanguageLinker::OnCreated() {
  if (SharedValue<std::string>* value = language.Get()) {
    subscribed_ = value;
    // No replay is asked for, because OnFirstRun applies the current value itself.
    subscription_ = value->OnChanged().Subscribe([this](const std::string& v) { Apply(v); }, /*replay=*/false);
  }
}

void LanguageLinker::OnFirstRun() {
  if (SharedValue<std::string>* value = language.Get()) Apply(value->Value());
}

void LanguageLinker::OnDestroyed() {
  // Goes through the remembered string, as `language` may point elsewhere by now.
  if (SharedValue<std::string>* value = subscribed_.Get()) value->OnChanged().Unsubscribe(subscription_);
  subscribed_ = nullptr;
  subscription_ = 0;
}

void LanguageLinker::Apply(const std::string& value) {
  if (value.empty()) return;
  GetEngine().Texts().SetLanguage(value);
  // Raised after the switch, so a listener that reads its text again gets the new language.
  if (SharedEvent<>* changed = languageChanged.Get()) changed->Raise();
}

void LanguageLinker::Describe(KindBuilder<LanguageLinker>& k) {
  k.Field("language", &LanguageLinker::language);
  k.Field("languageChanged", &LanguageLinker::languageChanged);
  k.Op("Apply", &LanguageLinker::Apply);
}

}  // namespace yg
