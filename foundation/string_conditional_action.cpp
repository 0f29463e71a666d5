#include "foundation/string_conditional_action.h"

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
  OnCondition.Invoke(condition);
  if (condition) OnConditionSucceed.Invoke();
}

}  // namespace yg
