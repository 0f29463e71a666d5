#pragma once
// StringLocalizationUI: a label showing the localized text of the key a shared string holds.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/localization/localized_label.h"
#include "platform/reactive/shared_value.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringLocalizationUI : public Component {
 public:
  static constexpr std::string_view kKindName = "StringLocalizationUI";
  static void Describe(KindBuilder<StringLocalizationUI>& k);
  StringLocalizationUI() = default;
  StringLocalizationUI(const StringLocalizationUI& other)
      : Component(other), localizedText(other.localizedText), stringVariable(other.stringVariable) {}

  Ref<LocalizedLabel> localizedText;
  Ref<SharedValue<std::string>> stringVariable;

  // The label's key becomes `value`.
  void OnChanged(const std::string& value);

  void OnCreated() override;
  void OnFirstRun() override;
  void OnDestroyed() override;

 private:
  Ref<SharedValue<std::string>> subscribed_;
  CallbackId subscription_ = 0;
};

}  // namespace yg
