#pragma once
// Compares two strings (ordinal) and publishes the result.

#include <string>
#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class StringConditionalAction : public SharedAction {
 public:
  enum class StringComparator { Equal = 0, NotEqual = 1 };
  // The names authored content uses for these values.
  static constexpr EnumValue kStringComparatorNames[] = {{"Equal", 0}, {"NotEqual", 1}};
  friend std::span<const EnumValue> EnumNames(StringComparator) { return kStringComparatorNames; }

  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "StringConditionalAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<StringConditionalAction>& k);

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
