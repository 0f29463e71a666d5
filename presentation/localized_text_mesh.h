#pragma once
// LocalizedTextMesh: a label showing the text of a localization key in the current language,
// shown again whenever the language changes. With `keys` and `index` it shows the key the index
// picks (the name of a quality level, say) and follows the index too.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"
#include "platform/reactive/callback_list.h"
#include "platform/reactive/shared_event.h"
#include "platform/reactive/shared_value.h"
#include "platform/ui.h"

namespace yg {

template <typename T>
class KindBuilder;

class LocalizedTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "LocalizedTextMesh";
  static void Describe(KindBuilder<LocalizedTextMesh>& k);
  LocalizedTextMesh() = default;
  LocalizedTextMesh(const LocalizedTextMesh& other)
      : Component(other),
        textMesh(other.textMesh),
        key(other.key),
        pre(other.pre),
        keys(other.keys),
        index(other.index),
        languageChanged(other.languageChanged) {}

  Ref<Text> textMesh;
  std::string key;
  // Written before the text.
  std::string pre;
  std::vector<std::string> keys;
  Ref<SharedValue<int>> index;
  Ref<SharedEvent<>> languageChanged;

  // The key shown: keys[index] when the index is within `keys`, else `key`.
  const std::string& CurrentKey() const;
  void UpdateUI();

  void OnCreated() override;
  void OnFirstRun() override { UpdateUI(); }
  void OnFrame() override;
  void OnDestroyed() override;

 private:
  Ref<SharedEvent<>> subscribedEvent_;
  Ref<SharedValue<int>> subscribedIndex_;
  CallbackId eventSubscription_ = 0;
  CallbackId indexSubscription_ = 0;
  // The language the label was last written in.
  RunState<std::string> shownLanguage_;
};

}  // namespace yg
