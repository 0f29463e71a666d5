#pragma once
// ConditionalDialogue: one merchant line, guarded by a condition and ranked by a weight.

#include <span>
#include <string>
#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/reflect/enum_names.h"

namespace yg {

template <typename T>
class KindBuilder;

class ConditionalDialogue : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "ConditionalDialogue"; }
  static void Describe(KindBuilder<ConditionalDialogue>& k);

  enum class NumberComparator { Less = 0, LessEqual = 1, Equal = 2, MoreEqual = 3, More = 4 };
  static constexpr EnumValue kNumberComparatorNames[] = {
      {"Less", 0}, {"LessEqual", 1}, {"Equal", 2}, {"MoreEqual", 3}, {"More", 4}};
  friend std::span<const EnumValue> EnumNames(NumberComparator) { return kNumberComparatorNames; }
  enum class EqualComparator { Equal = 0, NotEqual = 1 };
  static constexpr EnumValue kEqualComparatorNames[] = {{"Equal", 0}, {"NotEqual", 1}};
  friend std::span<const EnumValue> EnumNames(EqualComparator) { return kEqualComparatorNames; }
  enum class ContainComparator { Contains = 0, NotContains = 1 };
  static constexpr EnumValue kContainComparatorNames[] = {{"Contains", 0}, {"NotContains", 1}};
  friend std::span<const EnumValue> EnumNames(ContainComparator) { return kContainComparatorNames; }

  // Localization key of the line.
  std::string dialogue;
  int weight = 0;

  virtual bool ConditionMeet() const = 0;
  // The line in the current language.
  std::string Dialogue() const;
  int Weight() const { return weight; }
  // The name of an enumeration value ("" for a value without a name).
  template <typename E>
  static std::string EnumToString(E value) {
    for (const EnumValue& v : EnumNames(value))
      if (v.value == static_cast<int>(value)) return std::string(v.name);
    return std::string();
  }
};

}  // namespace yg
