#pragma once
// StringListConditionalDialogue: a merchant line that holds when its watched value compares
// with the input as the comparator says.

#include <string>
#include <string_view>

#include "platform/reactive/shared_string_list.h"
#include "progression/conditional_dialogue_type.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringListConditionalDialogue : public ConditionalDialogueType<SharedStringList, std::string> {
 public:
  using ConditionalDialogueType::ConditionalDialogueType;
  std::string_view KindName() const override { return "StringListConditionalDialogue"; }
  static void Describe(KindBuilder<StringListConditionalDialogue>& k);

  ContainComparator comparator{};

  // False without a watched value and for a comparator outside its enumeration.
  bool ConditionMeet() const override;
};

}  // namespace yg
