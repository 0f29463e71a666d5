#pragma once
// LocalizedLabel: a text label that shows either a literal text or the text of a localization key
// in the table's current language.

#include <string>
#include <string_view>

#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class LocalizedLabel : public Component {
 public:
  static constexpr std::string_view kKindName = "LocalizedLabel";
  static void Describe(KindBuilder<LocalizedLabel>& k);

  // The localization key shown; empty when the label shows a literal text.
  std::string key;

  // Shows `text` as it is.
  void SetText(const std::string& text);
  // Shows the text of `key` in the current language.
  void SetKey(const std::string& key);
  // What the label shows now (a key is looked up again, so a language change shows at once).
  std::string Text() const;

 private:
  std::string literal_;
};

}  // namespace yg
