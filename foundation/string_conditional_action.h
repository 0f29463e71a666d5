#pragma once
// Compares two strings (ordinal) and publishes the result.

#include <string>
#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"

namespace yg {

class StringConditionalAction : public SharedAction {
 public:
  enum class StringComparator { Equal = 0, NotEqual = 1 };

  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "StringConditionalAction"; }

  ValueRef<std::string> left;
  StringComparator comparator = StringComparator::Equal;
  ValueRef<std::string> right;
  // Raised with the result.
  BoolSignal OnCondition;
  // Raised after it when the result is true.
  Signal<> OnConditionSucceed;

  // TryCheckCondition().
  void Do() override;
  // Compares `left` with `right` and raises the signals.
  void TryCheckCondition();
  // `a` compared with `b` by `comparator`; false for a comparator outside the list.
  bool GetCondition(const std::string& a, const std::string& b) const;
};

}  // namespace yg
