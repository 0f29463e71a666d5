/*
 * Gates a dialogue line on a shared int, comparing its current value with input at the moment of
 * the call.
 */
#include "progression/int_conditional_dialogue.h"

#include "platform/reflect.h"

namespace yg {

bool IntConditionalDialogue::ConditionMeet() const {
  // Without a value to watch, the condition counts as unmet.
  if (!watchedValue) return false;
  const int value = watchedValue->Value();
  // The watched value is the left operand: with input 5, More holds from 6 and MoreEqual from 5.
  switch (comparator) {
    case NumberComparator::Less: return value < input;
    case NumberComparator::LessEqual: return value <= input;
    case NumberComparator::Equal: return value == input;
    case NumberComparator::MoreEqual: return value >= input;
    case NumberComparator::More: return value > input;
  }
  return false;
}

void IntConditionalDialogue::Describe(KindBuilder<IntConditionalDialogue>& k) {
  k.Base<ConditionalDialogue>();
  k.Field("watchedValue", &IntConditionalDialogue::watchedValue);
  k.Field("input", &IntConditionalDialogue::input);
  k.Field("comparator", &IntConditionalDialogue::comparator);
}

}  // namespace yg
