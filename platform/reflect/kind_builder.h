#pragma once
// KindBuilder<T>: how a kind describes its fields and operations.
//
//   static void Describe(KindBuilder<TimerComponent>& k) {
//     k.Field("time", &TimerComponent::time);
//     k.Field("onComplete", &TimerComponent::onComplete);
//     k.Op("StartTimer", &TimerComponent::StartTimer);
//   }

#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

#include "platform/reflect/kind_desc.h"

namespace yg {

class TypeRegistry;

// Reading and writing of one authored value type; specialised in codec.h.
template <typename V, typename = void>
struct Codec;

// Codecs that can say what they read as a JSON Schema (codec.h).
template <typename V>
concept SchemaDescribed = requires(const TypeRegistry& types) {
  { Codec<V, void>::Schema(types) } -> std::convertible_to<Json>;
};

template <typename V>
concept Remappable = requires(V& v, const ReferenceMap& m) { Codec<V>::Remap(v, m); };

// Points references held in `value` at the copies of a template instance.
template <typename V>
void RemapValue(V& value, const ReferenceMap& map) {
  if constexpr (Remappable<V>) Codec<V>::Remap(value, map);
}

// Types an operation callable by wiring may take.
template <typename A>
concept OperationArg = std::is_same_v<std::remove_cvref_t<A>, bool> || std::is_same_v<std::remove_cvref_t<A>, int> ||
                       std::is_same_v<std::remove_cvref_t<A>, float> ||
                       std::is_same_v<std::remove_cvref_t<A>, std::string> || std::is_enum_v<std::remove_cvref_t<A>> ||
                       std::is_same_v<std::remove_cvref_t<A>, Vector2> || std::is_same_v<std::remove_cvref_t<A>, Vector3> ||
                       RecordArgType<std::remove_cvref_t<A>> ||
                       (std::is_pointer_v<std::remove_cvref_t<A>> &&
                        std::is_base_of_v<Object, std::remove_pointer_t<std::remove_cvref_t<A>>>);

namespace detail {
template <typename A>
constexpr ArgKind ArgKindOf() {
  using D = std::remove_cvref_t<A>;
  if constexpr (std::is_same_v<D, bool>) return ArgKind::Bool;
  else if constexpr (std::is_same_v<D, int>) return ArgKind::Int;
  else if constexpr (std::is_same_v<D, float>) return ArgKind::Float;
  else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) return ArgKind::String;
  else if constexpr (std::is_enum_v<D>) return ArgKind::Enum;
  else if constexpr (std::is_pointer_v<D> && std::is_base_of_v<Object, std::remove_pointer_t<D>>) return ArgKind::Object;
  else if constexpr (std::is_same_v<D, Vector2>) return ArgKind::Vector2;
  else if constexpr (std::is_same_v<D, Vector3>) return ArgKind::Vector3;
  else if constexpr (RecordArgType<D>) return ArgKind::Record;
  else static_assert(sizeof(D) == 0, "an operation argument must be bool, int, float, a string, an enum, a vector, a record or an object pointer");
}

// The argument as the operation takes it; a record is passed by reference, never copied.
template <typename A>
decltype(auto) ArgAs(const ArgValue& arg) {
  using D = std::remove_cvref_t<A>;
  if constexpr (RecordArgType<D>) {
    const RecordArg& record = std::get<RecordArg>(arg);
    if (record.type != typeid(D) || !record.record) throw std::logic_error("a record argument of another type");
    return *static_cast<const D*>(record.record);
  } else if constexpr (std::is_enum_v<D>) {
    return static_cast<D>(std::get<int>(arg));
  } else if constexpr (std::is_pointer_v<D>) {
    return static_cast<D>(dynamic_cast<D>(std::get<Ref<Object>>(arg).Get()));
  } else if constexpr (std::is_same_v<D, std::string_view>) {
    return std::string_view(std::get<std::string>(arg));
  } else {
    return D(std::get<D>(arg));
  }
}
}  // namespace detail

template <typename T>
class KindBuilder {
 public:
  KindBuilder(TypeRegistry& types, KindDesc& desc) : types_(types), desc_(desc) {}

  // Declares the registered kind this one derives from (default: Component or DataAsset).
  template <typename B>
  KindBuilder& Base();

  // An authored field, in declaration order.
  template <typename V, typename C>
    requires std::is_base_of_v<C, T>
  KindBuilder& Field(std::string name, V C::*member);

  // A field read and written through accessors: `get(const T&) -> V`, `set(T&, V)`.
  template <typename V, typename Get, typename Set>
  KindBuilder& Property(std::string name, Get get, Set set);

  // An operation that wiring may call; no argument or one.
  template <typename R, typename C, typename... A>
    requires std::is_base_of_v<C, T>
  KindBuilder& Op(std::string name, R (C::*fn)(A...)) {
    return AddOp<A...>(std::move(name), [fn](T& t, const ArgValue& arg) {
      if constexpr (sizeof...(A) == 0) (t.*fn)();
      else (t.*fn)(detail::ArgAs<A...>(arg));
    });
  }
  template <typename R, typename C, typename... A>
    requires std::is_base_of_v<C, T>
  KindBuilder& Op(std::string name, R (C::*fn)(A...) const) {
    return AddOp<A...>(std::move(name), [fn](T& t, const ArgValue& arg) {
      if constexpr (sizeof...(A) == 0) (t.*fn)();
      else (t.*fn)(detail::ArgAs<A...>(arg));
    });
  }
  // An operation written as a callable taking the target and zero or one argument.
  template <typename... A, typename F>
  KindBuilder& Call(std::string name, F&& fn) {
    return AddOp<A...>(std::move(name), [fn = std::forward<F>(fn)](T& t, const ArgValue& arg) {
      if constexpr (sizeof...(A) == 0) fn(t);
      else fn(t, detail::ArgAs<A...>(arg));
    });
  }

  // Bounds the numbers authored for the field declared last (inclusive); checked at load.
  KindBuilder& Range(double min, double max) {
    FieldDesc& f = LastNumberField("Range");
    f.min = min;
    f.max = max;
    return *this;
  }
  // The field declared last must be above `min` (a speed, a radius: 0 stalls or divides).
  KindBuilder& Above(double min) {
    FieldDesc& f = LastNumberField("Above");
    f.min = min;
    f.minExclusive = true;
    return *this;
  }

  KindDesc& Desc() { return desc_; }
  TypeRegistry& Types() { return types_; }

 private:
  template <typename... A, typename F>
  KindBuilder& AddOp(std::string name, F&& call) {
    static_assert(sizeof...(A) <= 1, "operations take at most one argument");
    OperationDesc op;
    op.name = std::move(name);
    if constexpr (sizeof...(A) == 1) {
      op.arg = detail::ArgKindOf<A...>();
      using D = std::remove_cvref_t<std::tuple_element_t<0, std::tuple<A...>>>;
      if constexpr (RecordArgType<D>) op.argRecord = typeid(D);
    }
    auto self = desc_.self;
    op.invoke = [self, call = std::forward<F>(call)](Object& target, const ArgValue& arg) {
      call(*static_cast<T*>(self(target)), arg);
    };
    desc_.operations.push_back(std::move(op));
    return *this;
  }

  FieldDesc& LastNumberField(const char* what) {
    if (desc_.fields.empty() || !desc_.fields.back().number)
      throw std::logic_error("kind " + desc_.name + ": " + what + " needs a number field declared just before");
    return desc_.fields.back();
  }

  TypeRegistry& types_;
  KindDesc& desc_;
};

namespace detail {
// The number a field of type V holds, for range checks: ints, floats and ValueRef constants.
template <typename V>
struct FieldNumber {
  static constexpr bool kIs = false;
  static constexpr bool kIntegral = false;
  static std::optional<double> Of(const V&) { return std::nullopt; }
};
template <typename V>
  requires(std::is_same_v<V, int> || std::is_same_v<V, float>)
struct FieldNumber<V> {
  static constexpr bool kIs = true;
  static constexpr bool kIntegral = std::is_same_v<V, int>;
  static std::optional<double> Of(const V& v) { return static_cast<double>(v); }
};
}  // namespace detail

}  // namespace yg
