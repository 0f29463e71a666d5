/*
 * Decides whether a dialogue's condition holds by comparing the watched string with the input for
 * exact, case-sensitive equality or inequality.
 */
#include "progression/string_conditional_dialogue.h"

#include "platform/reflect.h"

namespace yg {

bool StringConditionalDialogue::ConditionMeet() const {
  // A missing value fails under NotEqual too, instead of counting as different from the input.
  if (!watchedValue) return false;
  switch (comparator) {
    case EqualComparator::Equal: return watchedValue->Value() == input;
    case EqualComparator::NotEqual: return watchedValue->Value() != input;
  }
  return false;
}

void StringConditionalDialogue::Describe(KindBuilder<StringConditionalDialogue>& k) {
  k.Base<ConditionalDialogue>();
  k.Field("watchedValue", &StringConditionalDialogue::watchedValue);
  k.Field("input", &StringConditionalDialogue::input);
  k.Field("comparator", &StringConditionalDialogue::comparator);
}

}  // namespace yg
