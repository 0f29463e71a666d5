#pragma once
// Names of enum values for authored content. A kind opts in by declaring, next
// to its enum, a function found by argument-dependent lookup:
//   friend std::span<const EnumValue> EnumNames(UpdateType) { return kUpdateTypeNames; }
// Enums without names are authored by number only.

#include <concepts>
#include <span>
#include <type_traits>
#include <string_view>

namespace yg {

struct EnumValue {
  std::string_view name;
  int value;
};

template <typename E>
concept NamedEnum = std::is_enum_v<E> && requires(E e) {
  { EnumNames(e) } -> std::convertible_to<std::span<const EnumValue>>;
};

// An enum whose values are bit flags opts in further with
//   friend constexpr bool IsFlagEnum(Mode) { return true; }
// and then also takes any number made of its named bits (TriggerEnter | TriggerExit = 3).
template <typename E>
concept FlagEnum = NamedEnum<E> && requires(E e) {
  { IsFlagEnum(e) } -> std::convertible_to<bool>;
};

}  // namespace yg
