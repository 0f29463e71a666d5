#pragma once
// The argument an authored connection passes to an operation.

#include <string>
#include <string_view>
#include <variant>

#include "platform/object/object.h"

namespace yg {

// Kinds of argument an operation callable by wiring may take.
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object };

std::string_view ToString(ArgKind kind);

// No argument, a basic value, a string, or an object handle. Enums travel as their number.
using ArgValue = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

// The argument kind a signal payload of type T passes on, and its conversion.
template <typename T>
struct PayloadArg {
  static constexpr ArgKind kind = ArgKind::None;
  static ArgValue Convert(const T&) { return {}; }
};
template <>
struct PayloadArg<bool> {
  static constexpr ArgKind kind = ArgKind::Bool;
  static ArgValue Convert(bool v) { return v; }
};
template <>
struct PayloadArg<int> {
  static constexpr ArgKind kind = ArgKind::Int;
  static ArgValue Convert(int v) { return v; }
};
template <>
struct PayloadArg<float> {
  static constexpr ArgKind kind = ArgKind::Float;
  static ArgValue Convert(float v) { return v; }
};
template <>
struct PayloadArg<std::string> {
  static constexpr ArgKind kind = ArgKind::String;
  static ArgValue Convert(const std::string& v) { return v; }
};
template <typename T>
  requires std::is_enum_v<T>
struct PayloadArg<T> {
  static constexpr ArgKind kind = ArgKind::Enum;
  static ArgValue Convert(T v) { return static_cast<int>(v); }
};
template <typename T>
  requires std::is_base_of_v<Object, T>
struct PayloadArg<T*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static ArgValue Convert(T* v) { return Ref<Object>(v); }
};

}  // namespace yg
