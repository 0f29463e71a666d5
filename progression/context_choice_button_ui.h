#pragma once
// ContextChoiceButtonUI: one action button of the mystery panel; pressing it raises the
// choice event with its index.

#include <string>
#include <string_view>

#include "platform/engine/component.h"
#include "platform/reactive/shared_event.h"
#include "platform/ui/text.h"

namespace yg {

template <typename T>
class KindBuilder;

class ContextChoiceButtonUI : public Component {
 public:
  static constexpr std::string_view kKindName = "ContextChoiceButtonUI";
  static void Describe(KindBuilder<ContextChoiceButtonUI>& k);

  Ref<SharedEvent<int>> choice;
  Ref<Text> action;
  Ref<Text> outcome;
  int index = 0;

  int Index() const { return index; }
  void SetIndex(int value) { index = value; }
  void SetActionText(const std::string& text);
  void SetOutcomeText(const std::string& text);
  // Raises `choice` with the index (the button's press calls it).
  void Raise();
  // When `childIndex` is this button's index, locks or frees the button on its object
  // (a locked button is not interactable).
  void SetLock(int childIndex, bool locked);
};

}  // namespace yg
