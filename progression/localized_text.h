#pragma once
// LocalizedText: a localization key of an authored text.

#include <string>

namespace yg {

template <typename T>
class KindBuilder;
class Engine;

struct LocalizedText {
  static void Describe(KindBuilder<LocalizedText>& k);
  // The localization key.
  std::string text;

  // "WIP" when the key is empty or exactly "[]", otherwise the key's text in the current
  // language of `engine` (the key itself without an engine).
  std::string Text(const Engine* engine) const;
};

}  // namespace yg
