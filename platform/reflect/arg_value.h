#pragma once
// The argument an authored connection passes to an operation.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <variant>

#include "platform/math/vector.h"
#include "platform/object/object.h"

namespace yg {

template <typename T>
class KindBuilder;

// Kinds of argument an operation callable by wiring may take. A record (a described value
// type such as a direction entry) is only ever a signal's payload, never written as a constant.
enum class ArgKind { None, Bool, Int, Float, String, Enum, Object, Vector2, Vector3, Record };

std::string_view ToString(ArgKind kind);

// A record payload on its way from a signal to an operation: the signal's own value, valid for
// the length of the call, and its type, which the operation checks.
struct RecordArg {
  const void* record = nullptr;
  std::type_index type = typeid(void);
  bool operator==(const RecordArg&) const = default;
};

// No argument, a basic value, a string, an object handle, a vector or a record payload. Enums
// travel as their number.
using ArgValue =
    std::variant<std::monostate, bool, int, float, std::string, Ref<Object>, Vector2, Vector3, RecordArg>;

// A value type described for content (it has `static void Describe(KindBuilder<T>&)`) that is
// not an engine object: signals carrying one pass it to operations taking it.
template <typename T>
concept RecordArgType = std::is_class_v<T> && !std::is_base_of_v<Object, T> && requires(KindBuilder<T>& b) {
  T::Describe(b);
};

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
template <>
struct PayloadArg<Vector2> {
  static constexpr ArgKind kind = ArgKind::Vector2;
  static ArgValue Convert(const Vector2& v) { return v; }
};
template <>
struct PayloadArg<Vector3> {
  static constexpr ArgKind kind = ArgKind::Vector3;
  static ArgValue Convert(const Vector3& v) { return v; }
};
template <typename T>
  requires RecordArgType<T>
struct PayloadArg<T> {
  static constexpr ArgKind kind = ArgKind::Record;
  static ArgValue Convert(const T& v) { return RecordArg{&v, typeid(T)}; }
};
template <typename T>
  requires std::is_base_of_v<Object, T>
struct PayloadArg<T*> {
  static constexpr ArgKind kind = ArgKind::Object;
  static ArgValue Convert(T* v) { return Ref<Object>(v); }
};

}  // namespace yg
