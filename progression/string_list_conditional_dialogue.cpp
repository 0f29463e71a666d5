/*
 * Decides whether a dialogue's condition holds by testing whether the watched list contains the
 * input, or does not.
 */
#include "progression/string_list_conditional_dialogue.h"

#include "platform/reflect.h"

namespace yg {

bool StringListConditionalDialogue::ConditionMeet() const {
  // A missing list is not treated as an empty one: NotContains fails here, though an empty list
  // would satisfy it.
  if (!watchedValue) return false;
  switch (comparator) {
    case ContainComparator::Contains: return watchedValue->Contains(input);
    case ContainComparator::NotContains: return !watchedValue->Contains(input);
  }
  return false;
}

void StringListConditionalDialogue::Describe(KindBuilder<StringListConditionalDialogue>& k) {
  k.Base<ConditionalDialogue>();
  k.Field("watchedValue", &StringListConditionalDialogue::watchedValue);
  k.Field("input", &StringListConditionalDialogue::input);
  k.Field("comparator", &StringListConditionalDialogue::comparator);
}

}  // namespace yg
