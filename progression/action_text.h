#pragma once
// ActionText: one action of a mystery room: the button's text and its outcome text.

#include <string>

namespace yg {

template <typename T>
class KindBuilder;

struct ActionText {
  static void Describe(KindBuilder<ActionText>& k);
  // Localization keys.
  std::string Action;
  std::string Outcome;
};

}  // namespace yg
