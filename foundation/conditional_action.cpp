/*
 * Reads two ints, compares them with the authored comparator and raises signals with the outcome.
 * Both public checks go through Check, which raises the two bool signals; TryCheckCondition adds
 * the success signal, and Do simply forwards to it.
 */
#include "foundation/conditional_action.h"

#include "platform/reflect.h"

namespace yg {

bool ConditionalAction::GetCondition(int a, int b) const {
  switch (comparator) {
    case NumberComparator::Less: return a < b;
    case NumberComparator::LessEqual: return a <= b;
    case NumberComparator::Equal: return a == b;
    case NumberComparator::MoreEqual: return a >= b;
    case NumberComparator::More: return a > b;
    case NumberComparator::NotEqual: return a != b;
  }
  // Reached when the comparator holds a number outside the enum; the comparison then counts as
  // false, so OnConditionInversed receives true.
  return false;
}

bool ConditionalAction::Check() {
  // Computed once, so a listener that changes either operand does not alter what the second signal
  // or the caller receives. With 3, Less and 5, OnCondition gets true and OnConditionInversed gets
  // false.
  const bool condition = GetCondition(left.Value(), right.Value());
  OnCondition.Invoke(condition);
  OnConditionInversed.Invoke(!condition);
  return condition;
}

void ConditionalAction::Do() { TryCheckCondition(); }

void ConditionalAction::TryCheckCondition() {
  if (Check()) OnConditionSucceed.Invoke();
}

void ConditionalAction::CheckWithoutSucceed() { Check(); }

void ConditionalAction::Describe(KindBuilder<ConditionalAction>& k) {
  k.Base<SharedAction>();
  k.Field("left", &ConditionalAction::left);
  k.Field("comparator", &ConditionalAction::comparator);
  k.Field("right", &ConditionalAction::right);
  k.Field("OnCondition", &ConditionalAction::OnCondition);
  k.Field("OnConditionInversed", &ConditionalAction::OnConditionInversed);
  k.Field("OnConditionSucceed", &ConditionalAction::OnConditionSucceed);
  k.Op("TryCheckCondition", &ConditionalAction::TryCheckCondition);
  k.Op("CheckWithoutSucceed", &ConditionalAction::CheckWithoutSucceed);
}

}  // namespace yg
