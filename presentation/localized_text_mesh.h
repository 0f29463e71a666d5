#pragma once
// LocalizedTextMesh: a label showing the text of a localization key in the current language.
// It writes the text when it first runs and again whenever the language changes; a key the
// tables do not hold shows as the localization table shows it.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/engine/run_state.h"

namespace yg {

class Text;
template <typename T>
class KindBuilder;

class LocalizedTextMesh : public Component {
 public:
  static constexpr std::string_view kKindName = "LocalizedTextMesh";
  static void Describe(KindBuilder<LocalizedTextMesh>& k);

  Ref<Text> textMesh;
  // The localization key shown.
  std::string key;

  // Writes the key's text in the current language.
  void Refresh();

  void OnFirstRun() override { Refresh(); }
  void OnFrame() override;

 private:
  // The language the label was last written in.
  RunState<std::string> language_;
};

}  // namespace yg
