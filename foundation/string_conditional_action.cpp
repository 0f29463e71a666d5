/*
 * Resolves both sides when the action runs, compares them byte for byte, so "Gold" and "gold"
 * differ, and announces the outcome. Do and TryCheckCondition share one path, and no result is
 * kept between runs.
 */
#include "foundation/string_conditional_action.h"

#include "platform/reflect.h"

namespace yg {

bool StringConditionalAction::GetCondition(const std::string& a, const std::string& b) const {
  switch (comparator) {
    case StringComparator::Equal: return a == b;
    case StringComparator::NotEqual: return a != b;
  }
  return false;
}

void StringConditionalAction::Do() { TryCheckCondition(); }

void StringConditionalAction::TryCheckCondition() {
  const bool condition = GetCondition(left.Value(), right.Value());
  // The result is already fixed here, so an OnCondition listener that changes either string cannot
  // alter whether OnConditionSucceed follows.
  OnCondition.Invoke(condition);
  if (condition) OnConditionSucceed.Invoke();
}

void StringConditionalAction::Describe(KindBuilder<StringConditionalAction>& k) {
  k.Base<SharedAction>();
  k.Field("left", &StringConditionalAction::left);
  k.Field("comparator", &StringConditionalAction::comparator);
  k.Field("right", &StringConditionalAction::right);
  k.Field("OnCondition", &StringConditionalAction::OnCondition);
  k.Field("OnConditionSucceed", &StringConditionalAction::OnConditionSucceed);
  k.Op("TryCheckCondition", &StringConditionalAction::TryCheckCondition);
}

}  // namespace yg
