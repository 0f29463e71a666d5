#pragma once
// Compares two ints and publishes the result.

#include <string_view>

#include "platform/reactive/shared_action.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class ConditionalAction : public SharedAction {
 public:
  enum class NumberComparator { Less = 0, LessEqual = 1, Equal = 2, MoreEqual = 3, More = 4, NotEqual = 5 };
  // The names authored content uses for these values.
  static constexpr EnumValue kNumberComparatorNames[] = {{"Less", 0},      {"LessEqual", 1}, {"Equal", 2},
                                                         {"MoreEqual", 3}, {"More", 4},      {"NotEqual", 5}};
  friend std::span<const EnumValue> EnumNames(NumberComparator) { return kNumberComparatorNames; }

  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "ConditionalAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<ConditionalAction>& k);

  ValueRef<int> left;
  NumberComparator comparator = NumberComparator::Less;
  ValueRef<int> right;
  // Raised with the result, then with its negation.
  BoolSignal OnCondition;
  BoolSignal OnConditionInversed;
  // Raised after those when the result is true (not by CheckWithoutSucceed).
  Signal<> OnConditionSucceed;

  // TryCheckCondition().
  void Do() override;
  // Compares `left` with `right` and raises the three signals.
  void TryCheckCondition();
  // As TryCheckCondition, without OnConditionSucceed.
  void CheckWithoutSucceed();
  // `a` compared with `b` by `comparator`; false for a comparator outside the list.
  bool GetCondition(int a, int b) const;

 private:
  bool Check();
};

}  // namespace yg
