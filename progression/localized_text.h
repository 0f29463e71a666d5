#pragma once
// LocalizedText: a localization key of an authored text.

#include <string>

namespace yg {

template <typename T>
class KindBuilder;

struct LocalizedText {
  static void Describe(KindBuilder<LocalizedText>& k);
  // The localization key.
  std::string text;
};

}  // namespace yg
