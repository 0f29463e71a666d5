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

}  // namespace yg
