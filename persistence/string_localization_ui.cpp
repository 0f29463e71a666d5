/*
 * Keeps a localized label's key equal to a shared string, by subscribing on creation, pushing the
 * current value on the first run and unsubscribing on destruction.
 */
#include "persistence/string_localization_ui.h"

#include "platform/reflect.h"

namespace yg {

void StringLocalizationUI::OnCreated() {
  if (SharedValue<std::string>* v = stringVariable.Get()) {
    // Remembers the variable actually subscribed to: stringVariable is a public field and may
    // refer to another one by the time OnDestroyed unsubscribes.
    subscribed_ = v;
    subscription_ = v->OnChanged().Subscribe([this](const std::string& s) { OnChanged(s); }, false);
  }
}

void StringLocalizationUI::OnFirstRun() {
  if (stringVariable) OnChanged(stringVariable->Value());
}

void StringLocalizationUI::OnDestroyed() {
  if (SharedValue<std::string>* v = subscribed_.Get()) v->OnChanged().Unsubscribe(subscription_);
}

void StringLocalizationUI::OnChanged(const std::string& value) {
  if (LocalizedLabel* label = localizedText.Get()) label->SetKey(value);
}

void StringLocalizationUI::Describe(KindBuilder<StringLocalizationUI>& k) {
  k.Field("localizedText", &StringLocalizationUI::localizedText);
  k.Field("stringVariable", &StringLocalizationUI::stringVariable);
  k.Op("OnChanged", &StringLocalizationUI::OnChanged);
}

}  // namespace yg
