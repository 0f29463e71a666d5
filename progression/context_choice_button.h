#pragma once
// ContextChoiceButton: a simpler action button that only shows its texts.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/text.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoiceButton : public Component {
 public:
  static constexpr std::string_view kKindName = "ContextChoiceButton";
  static void Describe(KindBuilder<ContextChoiceButton>& k);

  Ref<Text> action;
  Ref<Text> outcome;

  void SetActionText(const std::string& text);
  void SetOutcomeText(const std::string& text);
};

}  // namespace yg
