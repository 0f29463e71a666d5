/*
 * Converts authored JSON to C++ field values and back, with one Codec specialisation per kind of
 * value, picked at compile time from the field's type. Containers, value references and records
 * pass their parts on to the codecs of those parts. A bad value is reported to the LoadContext,
 * whose nested Scope objects mark the place in the JSON, and the codec then returns to its caller.
 * KindBuilder's Field and Property, defined at the end, wrap the codec functions in lambdas that
 * take a void pointer and store them in a FieldDesc, so code holding just a kind description can
 * read, write, remap and describe an object's fields.
 */
#pragma once
// Reading and writing authored field values of each supported type.
//
//   Codec<V>::Read(V& out, const Json& value, LoadContext& ctx)  reports errors through ctx
//   Codec<V>::Write(const V& value, WriteContext& ctx) -> Json
//   Codec<V>::Remap(V& value, const ReferenceMap& map)           after a template copy
//   Codec<V>::TypeName(const TypeRegistry&) -> std::string

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"
#include "platform/engine/scene_reference.h"
#include "platform/math.h"
#include "platform/reactive/signal.h"
#include "platform/reactive/value_ref.h"
#include "platform/reflect/connection.h"
#include "platform/reflect/enum_names.h"
#include "platform/reflect/kind_builder.h"
#include "platform/reflect/kind_desc.h"
#include "platform/reflect/load_context.h"
#include "platform/reflect/type_registry.h"

namespace yg {

// A field type without a codec does not compile; the primary template is declared in kind_builder.h.

// ---------------------------------------------------------------------------
// Basic values

namespace detail {
// The JSON Schema of what Codec<V> reads, or {} (any value) for a codec that does not say.
template <typename V>
Json SchemaOf(const TypeRegistry& types) {
  // The second argument is void because the enum and record codecs are enabled through
  // enable_if_t, which yields void when its condition holds. Codec<V, void> therefore matches
  // those as well as the plain specialisations.
  if constexpr (SchemaDescribed<V>) return Codec<V, void>::Schema(types);
  else return Json::object();
}
// N numbers as an array, or (when `keys` are given) an object of named components.
Json NumbersSchema(int minimum, int maximum, std::initializer_list<const char*> keys, bool integers);
Json CurveSchema();
Json SceneReferenceSchema();
// A constant of `value`, {"constant": v}, {"asset": id}, {"instance": path} or {"instance", "key"}.
Json ValueRefSchema(Json value);
// Forms of a reference: an asset id, an object path, a component reference or any of them.
enum class RefForm { Asset, Object, Component, Any };
Json RefSchema(RefForm form, const std::string& kindName);
template <typename T>
Json RefSchema(const TypeRegistry& types) {
  // is_base_of is also true for a class and itself, so Ref<DataAsset> counts as an asset reference
  // and Ref<Component> as a component reference. What reaches the last branch is a wider type such
  // as Ref<Object>. Codec<Ref<T>> tests in the same order in Read and Write, and the three must
  // agree or the schema would describe a form the reader refuses.
  if constexpr (std::is_base_of_v<DataAsset, T>) return RefSchema(RefForm::Asset, types.NameOf<T>());
  else if constexpr (std::is_same_v<T, SceneObject>) return RefSchema(RefForm::Object, types.NameOf<T>());
  else if constexpr (std::is_base_of_v<Component, T>) return RefSchema(RefForm::Component, types.NameOf<T>());
  else return RefSchema(RefForm::Any, types.NameOf<T>());
}
template <typename E>
Json EnumSchema() {
  // A named enum may be authored by name or by number. The schema lets any integer through,
  // because it also has to admit sums of flags; the check against the listed values is made when
  // Codec<E> reads the number.
  if constexpr (NamedEnum<E>) {
    Json names = Json::array();
    for (const EnumValue& v : EnumNames(E{})) names.push_back(std::string(v.name));
    return Json{{"anyOf", Json::array({Json{{"enum", names}}, Json{{"type", "integer"}}})}};
  } else {
    return Json{{"type", "integer"}};
  }
}
}  // namespace detail

template <>
struct Codec<bool> {
  // The value is fetched only after the type check passes, since get<bool>() throws on another
  // JSON type. On a mismatch `out` keeps what it held, so a field's default survives a bad entry.
  // Numbers and strings such as 1 or "true" are not converted.
  static void Read(bool& out, const Json& j, LoadContext& ctx) {
    if (ctx.Expect(j.is_boolean(), "a bool", j)) out = j.get<bool>();
  }
  static Json Write(bool v, WriteContext&) { return v; }
  static std::string TypeName(const TypeRegistry&) { return "bool"; }
  static Json Schema(const TypeRegistry&) { return Json{{"type", "boolean"}}; }
};

namespace detail {
// An int from an integer or a whole number; reports values beyond an int's range with the value.
bool ReadInt(int& out, const Json& j, LoadContext& ctx);
// A float from any number; reports values beyond a float's range (they would become infinite).
bool ReadFloat(float& out, const Json& j, LoadContext& ctx);
}  // namespace detail

template <>
struct Codec<int> {
  static void Read(int& out, const Json& j, LoadContext& ctx) { detail::ReadInt(out, j, ctx); }
  static Json Write(int v, WriteContext&) { return v; }
  static std::string TypeName(const TypeRegistry&) { return "int"; }
  static Json Schema(const TypeRegistry&) { return Json{{"type", "integer"}}; }
};

template <>
struct Codec<float> {
  static void Read(float& out, const Json& j, LoadContext& ctx) { detail::ReadFloat(out, j, ctx); }
  static Json Write(float v, WriteContext&) { return v; }
  static std::string TypeName(const TypeRegistry&) { return "float"; }
  static Json Schema(const TypeRegistry&) { return Json{{"type", "number"}}; }
};

template <>
struct Codec<std::string> {
  static void Read(std::string& out, const Json& j, LoadContext& ctx) {
    if (ctx.Expect(j.is_string(), "a string", j)) out = j.get<std::string>();
  }
  static Json Write(const std::string& v, WriteContext&) { return v; }
  static std::string TypeName(const TypeRegistry&) { return "string"; }
  static Json Schema(const TypeRegistry&) { return Json{{"type", "string"}}; }
};

template <typename E>
struct Codec<E, std::enable_if_t<std::is_enum_v<E>>> {
  static void Read(E& out, const Json& j, LoadContext& ctx) {
    if constexpr (NamedEnum<E>) {
      // A string is looked up among the names by exact, case-sensitive comparison. When none
      // matches, all names are gathered for the error message and `out` stays as it was.
      if (j.is_string()) {
        const auto name = j.get<std::string>();
        for (const EnumValue& v : EnumNames(E{}))
          if (v.name == name) {
            out = static_cast<E>(v.value);
            return;
          }
        std::string names;
        for (const EnumValue& v : EnumNames(E{})) names += (names.empty() ? "" : ", ") + std::string(v.name);
        ctx.Error("unknown value \"" + name + "\" (expected one of " + names + ", or a number)");
        return;
      }
    }
    // This tests how the number is written: 2 is an integer, but 2.0 is held as a floating-point
    // number and falls through to the error at the end, although a plain int field takes a whole
    // number in that form.
    if (j.is_number_integer()) {
      int number = 0;
      if (!detail::ReadInt(number, j, ctx)) return;
      if constexpr (NamedEnum<E>) {
        // Collects "name value" pairs while searching, so that the list is complete by the time an
        // error needs it. The text is dropped if a match returns early.
        std::string values;
        for (const EnumValue& v : EnumNames(E{})) {
          if (v.value == number) {
            out = static_cast<E>(number);
            return;
          }
          values += (values.empty() ? "" : ", ") + std::string(v.name) + " " + std::to_string(v.value);
        }
        if constexpr (FlagEnum<E>) {
          // A flag enum also takes sums of its values. With values 1, 2 and 4, `bits` is 7: 5
          // passes because 5 & ~7 is 0, while 9 leaves 8 over and is refused. Zero and negative
          // numbers are not sums, so they pass only when a name has exactly that value, which the
          // loop above has already checked.
          int bits = 0;
          for (const EnumValue& v : EnumNames(E{})) bits |= v.value;
          if (number > 0 && (number & ~bits) == 0) {
            out = static_cast<E>(number);
            return;
          }
          ctx.Error("no value " + std::to_string(number) + " (expected one of " + values + ", or a sum of them)");
          return;
        }
        ctx.Error("no value " + std::to_string(number) + " (expected one of " + values + ")");
        return;
      }
      // Reached only for an enum without a name list: there is nothing to check against, so any
      // number that fits an int is taken.
      out = static_cast<E>(number);
      return;
    }
    ctx.Expect(false, NamedEnum<E> ? "a value name or a number" : "a number", j);
  }
  // Writes the first name whose value matches, so of two names sharing a value the one listed
  // earlier is used. A value without a name, such as the flag sum 5 of 1 and 4, is written as a
  // number, which Read accepts for flag enums.
  static Json Write(E v, WriteContext&) {
    if constexpr (NamedEnum<E>) {
      for (const EnumValue& n : EnumNames(E{}))
        if (n.value == static_cast<int>(v)) return std::string(n.name);
    }
    return static_cast<int>(v);
  }
  static std::string TypeName(const TypeRegistry& types) { return types.NameOf<E>(); }
  static Json Schema(const TypeRegistry&) { return detail::EnumSchema<E>(); }
};

namespace detail {
// Reads N numbers from an array or an object with the given keys.
template <size_t N>
bool ReadNumbers(float (&out)[N], const Json& j, const char* const (&keys)[N], size_t minimum, LoadContext& ctx,
                 std::string_view what) {
  // `minimum` applies to arrays only. A colour passes 3 with N = 4, so three or four numbers are
  // accepted and two give "with 3 to 4 numbers, got 2". When `minimum` equals N the message leaves
  // the range out.
  if (j.is_array()) {
    if (j.size() < minimum || j.size() > N) {
      ctx.Error("expected " + std::string(what) + " with " + std::to_string(minimum) +
                (minimum == N ? "" : " to " + std::to_string(N)) + " numbers, got " + std::to_string(j.size()));
      return false;
    }
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope s(ctx, i);
      if (!ReadFloat(out[i], j[i], ctx)) return false;
    }
    return true;
  }
  // Components may come in any order and may be left out. Those not named keep what the caller put
  // in `out`: reading {"y": 2} over (1, 5, 3) gives (1, 2, 3). This is why callers fill the array
  // from the present value first.
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      size_t k = 0;
      while (k < N && it.key() != keys[k]) ++k;
      LoadContext::Scope s(ctx, it.key());
      // The search above stops at N when no key matches, so this test must come before out[k] is
      // touched, as k would be past the end.
      if (k == N) {
        ctx.Error("unknown component \"" + it.key() + "\"");
        return false;
      }
      // Elements go straight into `out`, so a failure may leave earlier ones already replaced.
      // Callers pass a local array and copy it to the real value only when true is returned, which
      // keeps a half-read vector from reaching the field.
      if (!ReadFloat(out[k], it.value(), ctx)) return false;
    }
    return true;
  }
  ctx.Expect(false, what, j);
  return false;
}

// Reads exactly N ints from an array, naming the element at fault.
template <size_t N>
bool ReadInts(int (&out)[N], const Json& j, LoadContext& ctx, std::string_view what) {
  if (!j.is_array() || j.size() != N) {
    ctx.Expect(false, what, j);
    return false;
  }
  // Numbers are gathered here and copied to `out` once all N have been read, so a bad element
  // leaves the caller's array unchanged. The array starts uninitialised, which holds because every
  // path that returns early does so before the copy.
  int read[N];
  for (size_t i = 0; i < N; ++i) {
    LoadContext::Scope s(ctx, i);
    if (!ReadInt(read[i], j[i], ctx)) return false;
  }
  std::copy(read, read + N, out);
  return true;
}
}  // namespace detail

template <>
struct Codec<Vector2> {
  static void Read(Vector2& out, const Json& j, LoadContext& ctx) {
    float v[2] = {out.x, out.y};
    static const char* const keys[2] = {"x", "y"};
    if (detail::ReadNumbers(v, j, keys, 2, ctx, "a vector [x, y]")) out = Vector2(v[0], v[1]);
  }
  static Json Write(const Vector2& v, WriteContext&) { return Json::array({v.x, v.y}); }
  static std::string TypeName(const TypeRegistry&) { return "Vector2"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(2, 2, {"x", "y"}, false); }
};

template <>
struct Codec<Vector3> {
  static void Read(Vector3& out, const Json& j, LoadContext& ctx) {
    float v[3] = {out.x, out.y, out.z};
    static const char* const keys[3] = {"x", "y", "z"};
    if (detail::ReadNumbers(v, j, keys, 3, ctx, "a vector [x, y, z]")) out = Vector3(v[0], v[1], v[2]);
  }
  static Json Write(const Vector3& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
  static std::string TypeName(const TypeRegistry&) { return "Vector3"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(3, 3, {"x", "y", "z"}, false); }
};

template <>
struct Codec<Vector4> {
  static void Read(Vector4& out, const Json& j, LoadContext& ctx) {
    float v[4] = {out.x, out.y, out.z, out.w};
    static const char* const keys[4] = {"x", "y", "z", "w"};
    if (detail::ReadNumbers(v, j, keys, 4, ctx, "a vector [x, y, z, w]")) out = Vector4(v[0], v[1], v[2], v[3]);
  }
  static Json Write(const Vector4& v, WriteContext&) { return Json::array({v.x, v.y, v.z, v.w}); }
  static std::string TypeName(const TypeRegistry&) { return "Vector4"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(4, 4, {"x", "y", "z", "w"}, false); }
};

template <>
struct Codec<Vector2Int> {
  // Unlike the float vectors, int vectors are read from an array of the exact length only. The
  // schema below matches this by passing no component keys.
  static void Read(Vector2Int& out, const Json& j, LoadContext& ctx) {
    int v[2] = {out.x, out.y};
    if (detail::ReadInts(v, j, ctx, "an int vector [x, y]")) out = Vector2Int(v[0], v[1]);
  }
  static Json Write(const Vector2Int& v, WriteContext&) { return Json::array({v.x, v.y}); }
  static std::string TypeName(const TypeRegistry&) { return "Vector2Int"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(2, 2, {}, true); }
};

template <>
struct Codec<Vector3Int> {
  static void Read(Vector3Int& out, const Json& j, LoadContext& ctx) {
    int v[3] = {out.x, out.y, out.z};
    if (detail::ReadInts(v, j, ctx, "an int vector [x, y, z]")) out = Vector3Int(v[0], v[1], v[2]);
  }
  static Json Write(const Vector3Int& v, WriteContext&) { return Json::array({v.x, v.y, v.z}); }
  static std::string TypeName(const TypeRegistry&) { return "Vector3Int"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(3, 3, {}, true); }
};

template <>
struct Codec<Color> {
  static void Read(Color& out, const Json& j, LoadContext& ctx) {
    // Alpha starts at 1 and not at the present alpha, so [1, 0, 0] or an object without "a" gives
    // an opaque colour whatever the field held before. In the object form, r, g and b still keep
    // their present values when left out.
    float v[4] = {out.r, out.g, out.b, 1.0f};
    static const char* const keys[4] = {"r", "g", "b", "a"};
    if (detail::ReadNumbers(v, j, keys, 3, ctx, "a colour [r, g, b, a]")) out = Color(v[0], v[1], v[2], v[3]);
  }
  static Json Write(const Color& c, WriteContext&) { return Json::array({c.r, c.g, c.b, c.a}); }
  static std::string TypeName(const TypeRegistry&) { return "Color"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(3, 4, {"r", "g", "b", "a"}, false); }
};

// Rotations are authored as Euler angles in degrees.
template <>
struct Codec<Quaternion> {
  static void Read(Quaternion& out, const Json& j, LoadContext& ctx) {
    // Starts from zero angles instead of the present rotation, so {"y": 90} means a turn about y
    // alone, with x and z at 0. This differs from a plain Vector3 field, where components left out
    // keep their values.
    Vector3 euler = Vector3::zero;
    Codec<Vector3>::Read(euler, j, ctx);
    out = Quaternion::Euler(euler);
  }
  static Json Write(const Quaternion& q, WriteContext& ctx) { return Codec<Vector3>::Write(q.EulerAngles(), ctx); }
  static std::string TypeName(const TypeRegistry&) { return "Rotation"; }
  static Json Schema(const TypeRegistry&) { return detail::NumbersSchema(3, 3, {"x", "y", "z"}, false); }
};

// Easing curves: {"keys": [[time, value, inTangent, outTangent], ...]},
// {"linear": [t0, v0, t1, v1]} or {"easeInOut": [t0, v0, t1, v1]}.
template <>
struct Codec<EasingCurve> {
  static void Read(EasingCurve& out, const Json& j, LoadContext& ctx);
  static Json Write(const EasingCurve& c, WriteContext& ctx);
  static std::string TypeName(const TypeRegistry&) { return "EasingCurve"; }
  static Json Schema(const TypeRegistry&) { return detail::CurveSchema(); }
};

// A scene of the build list: its name, or {"name", "path", "buildIndex"}.
template <>
struct Codec<SceneReference> {
  static void Read(SceneReference& out, const Json& j, LoadContext& ctx);
  static Json Write(const SceneReference& s, WriteContext& ctx);
  static std::string TypeName(const TypeRegistry&) { return "SceneReference"; }
  static Json Schema(const TypeRegistry&) { return detail::SceneReferenceSchema(); }
};

// ---------------------------------------------------------------------------
// References

namespace detail {
// Resolves {"object": path, "component": kind, "index": n} or "path" to a component
// of type T on the object at path. Reports missing and ambiguous references.
Component* ResolveComponent(const Json& j, LoadContext& ctx, const std::type_info& type, const KindDesc* wanted,
                            const std::function<bool(Component&)>& matches, const std::string& wantedName);
// The type test comes in as `matches`, so a single non-template function can serve every asset
// type, and `wantedName` is the text that names the type looked for. Callers treat a null result
// as no asset found.
DataAsset* ResolveAsset(const Json& j, LoadContext& ctx, const std::function<bool(DataAsset&)>& matches,
                        const std::string& wantedName);
SceneObject* ResolveObject(const Json& j, LoadContext& ctx);
Json WriteComponentRef(const Component& c, WriteContext& ctx);
}  // namespace detail

template <typename T>
struct Codec<Ref<T>> {
  static void Read(Ref<T>& out, const Json& j, LoadContext& ctx) {
    // An explicit null clears the reference without an error, and is also what Write produces for
    // an empty one.
    if (j.is_null()) {
      out = nullptr;
      return;
    }
    const std::string wanted = ctx.Types().template NameOf<T>();
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      DataAsset* asset = detail::ResolveAsset(
          j, ctx,
          [](DataAsset& a) {
            if constexpr (std::is_same_v<T, DataAsset>) return true;
            else return dynamic_cast<T*>(&a) != nullptr;
          },
          wanted);
      // A lookup that finds nothing also clears the reference, so the previous target does not
      // stay behind after an error. The component branch below does the same.
      out = asset ? dynamic_cast<T*>(asset) : nullptr;
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      out = detail::ResolveObject(j, ctx);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      Component* c = detail::ResolveComponent(
          j, ctx, typeid(T), ctx.Types().template Find<T>(),
          [](Component& c) {
            if constexpr (std::is_same_v<T, Component>) return true;
            else return dynamic_cast<T*>(&c) != nullptr;
          },
          wanted);
      out = c ? dynamic_cast<T*>(c) : nullptr;
    } else {
      // Any object: an asset id as {"asset": id}, or a component or scene object.
      if (j.is_object() && j.contains("asset")) {
        LoadContext::Scope s(ctx, "asset");
        out = detail::ResolveAsset(j["asset"], ctx, [](DataAsset&) { return true; }, "asset");
      } else if (j.is_object() && j.contains("component")) {
        out = detail::ResolveComponent(j, ctx, typeid(Component), nullptr, [](Component&) { return true; }, "component");
      } else {
        // In this widest form a bare string is taken as an object path. An asset must therefore be
        // wrapped as {"asset": id} here, although a Ref to an asset type takes the id itself.
        out = detail::ResolveObject(j.is_object() && j.contains("object") ? j["object"] : j, ctx);
      }
    }
  }
  static Json Write(const Ref<T>& ref, WriteContext& ctx) {
    // Get() yields null for an unset reference, and it is fetched once so that the test and the
    // uses below see the same target.
    T* target = ref.Get();
    if (!target) return nullptr;
    if constexpr (std::is_base_of_v<DataAsset, T>) {
      return target->Name();
    } else if constexpr (std::is_same_v<T, SceneObject>) {
      return ctx.ObjectPath(*target);
    } else if constexpr (std::is_base_of_v<Component, T>) {
      return detail::WriteComponentRef(*target, ctx);
    } else {
      // The static type does not tell which kind of object this is, so the actual one is found by
      // casting. The wrapping keys "asset" and "object" are the ones Read looks for to choose
      // between the forms.
      if (auto* a = dynamic_cast<DataAsset*>(target)) return Json{{"asset", a->Name()}};
      if (auto* c = dynamic_cast<Component*>(target)) return detail::WriteComponentRef(*c, ctx);
      if (auto* o = dynamic_cast<SceneObject*>(target)) return Json{{"object", ctx.ObjectPath(*o)}};
      return nullptr;
    }
  }
  static void Remap(Ref<T>& ref, const ReferenceMap& map) {
    // Data assets are shared and are not part of a copied object tree, so references to them stay
    // as they are. Objects and components may have a counterpart in the copy, which the map
    // supplies.
    if constexpr (!std::is_base_of_v<DataAsset, T>) map.Remap(ref);
  }
  static std::string TypeName(const TypeRegistry& types) { return "Ref<" + types.NameOf<T>() + ">"; }
  static Json Schema(const TypeRegistry& types) { return detail::RefSchema<T>(types); }
};

// ValueRef<T>: a literal (its own constant), {"constant": v}, {"asset": id} for a shared
// constant or value, {"instance": path} for a value instance component, or
// {"instance": path, "key": name} for an entry of a collection instance component.
template <typename T>
struct Codec<ValueRef<T>> {
  static void Read(ValueRef<T>& out, const Json& j, LoadContext& ctx) {
    // The forms are told apart by exact key count as well as by name, so an object literal such as
    // {"x": 1, "y": 2} for a vector falls through to the literal case at the end.
    if (j.is_object() && j.size() == 2 && j.contains("instance") && j.contains("key")) {
      std::string key;
      {
        // The inner block closes this scope before the "instance" scope opens, so that the two are
        // siblings in an error's location and not nested.
        LoadContext::Scope s(ctx, "key");
        Codec<std::string>::Read(key, j["key"], ctx);
      }
      LoadContext::Scope s(ctx, "instance");
      Ref<SharedCollectionInstance> collection;
      Codec<Ref<SharedCollectionInstance>>::Read(collection, j["instance"], ctx);
      // The mode and key are set even when the component was not found. The reference then has no
      // collection, and reading its value gives the type's default. The single "instance" form
      // below behaves alike.
      out.Use(collection.Get(), std::move(key));
      return;
    }
    if (j.is_object() && j.size() == 1 && (j.contains("asset") || j.contains("instance") || j.contains("constant"))) {
      // The wrapped form says plainly that the content is a literal. It is needed when T's own
      // JSON is an object that would otherwise look like one of the reference forms.
      if (j.contains("constant")) {
        LoadContext::Scope s(ctx, "constant");
        T value{};
        Codec<T>::Read(value, j["constant"], ctx);
        out.UseConstant(std::move(value));
      } else if (j.contains("asset")) {
        LoadContext::Scope s(ctx, "asset");
        const std::string wanted = ctx.Types().template NameOf<SharedValue<T>>() + " or " +
                                   ctx.Types().template NameOf<SharedConstant<T>>();
        DataAsset* asset = detail::ResolveAsset(
            j["asset"], ctx,
            [](DataAsset& a) {
              return dynamic_cast<SharedValue<T>*>(&a) != nullptr || dynamic_cast<SharedConstant<T>*>(&a) != nullptr;
            },
            wanted);
        // The asset's actual type decides between shared value and shared constant, since both are
        // authored as {"asset": id}. When nothing was resolved both casts give null and `out`
        // keeps its former mode and target.
        if (auto* v = dynamic_cast<SharedValue<T>*>(asset)) out.Use(v);
        else if (auto* c = dynamic_cast<SharedConstant<T>*>(asset)) out.Use(c);
      } else {
        LoadContext::Scope s(ctx, "instance");
        Ref<SharedValueInstance<T>> instance;
        Codec<Ref<SharedValueInstance<T>>>::Read(instance, j["instance"], ctx);
        out.Use(instance.Get());
      }
      return;
    }
    // The literal is read into a fresh T and not over the present constant, so components left out
    // of an object take T's defaults. For a plain field of type T they would keep the values
    // already there.
    T value{};
    Codec<T>::Read(value, j, ctx);
    out.UseConstant(std::move(value));
  }
  static Json Write(const ValueRef<T>& v, WriteContext& ctx) {
    switch (v.Mode()) {
      case ValueRefMode::Constant: return Codec<T>::Write(v.Value(), ctx);
      case ValueRefMode::SharedConstant: {
        auto* c = v.SharedConstantAsset();
        return Json{{"asset", c ? Json(c->Name()) : Json(nullptr)}};
      }
      case ValueRefMode::SharedValue: {
        auto* s = v.Shared();
        return Json{{"asset", s ? Json(s->Name()) : Json(nullptr)}};
      }
      case ValueRefMode::Instance: {
        // Uses the component itself and not Shared(), which would return the run-time copy and
        // create it if it did not exist yet. Writing authored data must name the component and
        // leave run-time state alone.
        auto* i = v.InstanceComponent();
        return Json{{"instance", i ? detail::WriteComponentRef(*i, ctx) : Json(nullptr)}};
      }
      case ValueRefMode::CollectionEntry: {
        auto* c = v.CollectionComponent();
        return Json{{"instance", c ? detail::WriteComponentRef(*c, ctx) : Json(nullptr)}, {"key", v.CollectionKey()}};
      }
    }
    return nullptr;
  }
  static void Remap(ValueRef<T>& v, const ReferenceMap& map) { v.RemapReferences(map); }
  static std::string TypeName(const TypeRegistry& types) { return "ValueRef<" + Codec<T>::TypeName(types) + ">"; }
  static Json Schema(const TypeRegistry& types) { return detail::ValueRefSchema(detail::SchemaOf<T>(types)); }
};

namespace detail {
// A ValueRef's own constant is checked against its field's range; shared values are not.
template <typename T>
  requires(std::is_same_v<T, int> || std::is_same_v<T, float>)
struct FieldNumber<ValueRef<T>> {
  static constexpr bool kIs = true;
  static constexpr bool kIntegral = std::is_same_v<T, int>;
  static std::optional<double> Of(const ValueRef<T>& v) {
    // The mode is tested before Value() is called, so a range check neither judges a value owned
    // by a shared asset nor makes an instance component create its copy.
    if (v.Mode() != ValueRefMode::Constant) return std::nullopt;
    return static_cast<double>(v.Value());
  }
};
}  // namespace detail

// ---------------------------------------------------------------------------
// Containers, records and signals

template <typename V>
struct Codec<std::vector<V>> {
  static void Read(std::vector<V>& out, const Json& j, LoadContext& ctx) {
    if (!ctx.Expect(j.is_array(), "an array", j)) return;
    // The array replaces the old elements instead of adding to them. This comes after the type
    // check, so a value that is not an array leaves the list as it was.
    out.clear();
    out.reserve(j.size());
    for (size_t i = 0; i < j.size(); ++i) {
      LoadContext::Scope s(ctx, i);
      // Each element starts from V's defaults, so nothing carries over from the element that had
      // this index before. One that fails to read is still appended, which keeps the list's length
      // and indices in step with the JSON.
      V value{};
      Codec<V>::Read(value, j[i], ctx);
      out.push_back(std::move(value));
    }
  }
  static Json Write(const std::vector<V>& values, WriteContext& ctx) {
    Json out = Json::array();
    for (const auto& v : values) out.push_back(Codec<V>::Write(v, ctx));
    return out;
  }
  static void Remap(std::vector<V>& values, const ReferenceMap& map) {
    for (auto& v : values) RemapValue(v, map);
  }
  static std::string TypeName(const TypeRegistry& types) { return "List<" + Codec<V>::TypeName(types) + ">"; }
  static Json Schema(const TypeRegistry& types) { return Json{{"type", "array"}, {"items", detail::SchemaOf<V>(types)}}; }
};

namespace detail {
// Reads and writes the fields of a registered record kind.
void ReadRecord(void* record, const KindDesc& kind, const Json& j, LoadContext& ctx);
Json WriteRecord(const void* record, const KindDesc& kind, WriteContext& ctx);
void RemapRecord(void* record, const KindDesc& kind, const ReferenceMap& map);
// Finds a record's description from its run-time type, for callers that hold a type_info and not
// the type itself.
const KindDesc* RecordKind(const TypeRegistry& types, const std::type_info& type);
}  // namespace detail

// Records: plain structs that describe themselves with a static Describe and are registered.
template <typename R>
concept DescribedRecord = std::is_class_v<R> && !std::is_base_of_v<Object, R> && requires(KindBuilder<R>& b) {
  // Only the validity of this call is tested; it is never run. Engine objects are excluded above
  // because they are held by reference, so Ref<T> is the form that has a codec for them.
  R::Describe(b);
};

template <typename R>
struct Codec<R, std::enable_if_t<DescribedRecord<R>>> {
  static void Read(R& out, const Json& j, LoadContext& ctx) {
    // The kind is looked up at each call, so a record type may be used in a field before it is
    // registered, as long as it is registered by the time a value is read. Write gives null for an
    // unregistered kind, and Remap leaves the record unchanged.
    const KindDesc* kind = ctx.Types().template Find<R>();
    if (!kind) {
      ctx.Error("record kind " + ctx.Types().template NameOf<R>() + " is not registered");
      return;
    }
    detail::ReadRecord(&out, *kind, j, ctx);
  }
  static Json Write(const R& r, WriteContext& ctx) {
    const KindDesc* kind = ctx.Types().template Find<R>();
    return kind ? detail::WriteRecord(&r, *kind, ctx) : Json(nullptr);
  }
  static void Remap(R& r, const ReferenceMap& map) {
    // Records hold their own references; their kind is found through the map's registry.
    if (const KindDesc* kind = map.Types() ? map.Types()->template Find<R>() : nullptr)
      detail::RemapRecord(&r, *kind, map);
  }
  static std::string TypeName(const TypeRegistry& types) { return types.NameOf<R>(); }
  // Points to a shared definition instead of spelling the fields out, which also lets a record
  // contain a list of its own type without endless expansion. Whoever assembles the full schema
  // must supply an entry under "record." plus this name.
  static Json Schema(const TypeRegistry& types) { return Json{{"$ref", "#/$defs/record." + types.NameOf<R>()}}; }
};

namespace detail {
// Reads a connection list into `out`; `payload` is the signal's argument kind (and
// `payloadRecord` its type, for a record payload).
void ReadConnections(std::vector<Connection>& out, ArgKind payload, const Json& j, LoadContext& ctx,
                     std::type_index payloadRecord = typeid(void));
Json WriteConnections(const std::vector<Connection>& connections, WriteContext& ctx);
}  // namespace detail

// Signals: a list of connections
//   [{"object": "Path", "component": "Kind", "call": "Operation", "arg": value}, {"asset": "id", "call": "Do"}]
// A connection without "arg" passes the signal's payload when the operation takes it.
template <typename... Args>
struct Codec<Signal<Args...>> {
  static void Read(Signal<Args...>& out, const Json& j, LoadContext& ctx) {
    // Only the authored connections are handed over, so handlers added by code are unaffected. The
    // payload's kind and type go along because a connection without "arg" depends on what the
    // signal can pass.
    detail::ReadConnections(out.Connections(), Signal<Args...>::PayloadKind(), j, ctx, Signal<Args...>::PayloadType());
  }
  static Json Write(const Signal<Args...>& s, WriteContext& ctx) { return detail::WriteConnections(s.Connections(), ctx); }
  static void Remap(Signal<Args...>& s, const ReferenceMap& map) { s.RemapReferences(map); }
  static Json Schema(const TypeRegistry&) { return Json{{"type", "array"}, {"items", {{"$ref", "#/$defs/connection"}}}}; }
  static std::string TypeName(const TypeRegistry& types) {
    // A signal kind with a name of its own uses it. Otherwise the name comes from the payload: a
    // record gives its registered type name, another single payload its argument kind. Signals
    // with two payloads have kind None, so Signal<Vector3, Vector3> is named plain "Signal".
    if constexpr (!SignalName<Args...>::value.empty()) return std::string(SignalName<Args...>::value);
    constexpr ArgKind payload = Signal<Args...>::PayloadKind();
    if constexpr (payload == ArgKind::Record) return "Signal<" + types.NameOf(Signal<Args...>::PayloadType()) + ">";
    return payload == ArgKind::None ? std::string("Signal") : "Signal<" + std::string(ToString(payload)) + ">";
  }
};

}  // namespace yg

// Member templates of KindBuilder that need the codecs above.
namespace yg {

template <typename T>
template <typename B>
KindBuilder<T>& KindBuilder<T>::Base() {
  static_assert(std::is_base_of_v<B, T>);
  // Kinds must be registered base first, since the lookup happens at once and a missing base
  // throws. The description is kept as a bare pointer, so the base's KindDesc has to stay at the
  // same address for as long as this one is used.
  const KindDesc* base = types_.template Find<B>();
  if (!base) throw std::logic_error("kind " + desc_.name + ": base kind is not registered yet");
  desc_.base = base;
  return *this;
}

template <typename T>
template <typename V, typename Get, typename Set>
KindBuilder<T>& KindBuilder<T>::Property(std::string name, Get get, Set set) {
  FieldDesc f;
  f.name = std::move(name);
  f.typeName = Codec<V, void>::TypeName(types_);
  // The type name above is taken now, but the schema is built when asked for, from the registry
  // passed in then, so it can take in kinds registered after this one.
  f.schema = [](const TypeRegistry& types) { return detail::SchemaOf<V>(types); };
  f.read = [get, set](void* self, const Json& j, LoadContext& ctx) {
    T& t = *static_cast<T*>(self);
    // Works on a copy that starts as the present value, so a partial object changes just the
    // components it names. The setter runs whether or not the read reported an error, so it must
    // accept its own getter's value.
    V value = get(std::as_const(t));
    Codec<V, void>::Read(value, j, ctx);
    set(t, std::move(value));
  };
  f.write = [get](const void* self, WriteContext& ctx) -> Json {
    return Codec<V, void>::Write(get(*static_cast<const T*>(self)), ctx);
  };
  f.remap = [get, set](void* self, const ReferenceMap& map) {
    // For a type without references the setter is not called at all, so copying a template does
    // not set off its side effects. The casts to void in the other branch keep the unused captures
    // and parameters from raising warnings.
    if constexpr (Remappable<V>) {
      T& t = *static_cast<T*>(self);
      V value = get(std::as_const(t));
      RemapValue(value, map);
      set(t, std::move(value));
    } else {
      (void)get, (void)set, (void)self, (void)map;
    }
  };
  if constexpr (detail::FieldNumber<V>::kIs) {
    f.integral = detail::FieldNumber<V>::kIntegral;
    f.number = [get](const void* self) { return detail::FieldNumber<V>::Of(get(*static_cast<const T*>(self))); };
  }
  desc_.fields.push_back(std::move(f));
  return *this;
}

template <typename T>
template <typename V, typename C>
  requires std::is_base_of_v<C, T>
KindBuilder<T>& KindBuilder<T>::Field(std::string name, V C::*member) {
  // C may be a base of T, which lets a kind describe inherited members. Unlike Property, the codec
  // works directly on the member and no setter runs.
  FieldDesc f;
  f.name = std::move(name);
  f.typeName = Codec<V, void>::TypeName(types_);
  f.schema = [](const TypeRegistry& types) { return detail::SchemaOf<V>(types); };
  f.read = [member](void* self, const Json& j, LoadContext& ctx) {
    // The cast from void* makes no adjustment, so `self` must have been made from a T pointer.
    // With several base classes, a pointer to one of them may hold a different address and would
    // reach the wrong memory.
    Codec<V, void>::Read(static_cast<T*>(self)->*member, j, ctx);
  };
  f.write = [member](const void* self, WriteContext& ctx) -> Json {
    return Codec<V, void>::Write(static_cast<const T*>(self)->*member, ctx);
  };
  f.remap = [member](void* self, const ReferenceMap& map) { RemapValue(static_cast<T*>(self)->*member, map); };
  // Only fields that count as numbers get this accessor, among them ValueRef<int> and
  // ValueRef<float>. It returns an optional, so a field can say that it has no number of its own
  // to check at the moment.
  if constexpr (detail::FieldNumber<V>::kIs) {
    f.integral = detail::FieldNumber<V>::kIntegral;
    f.number = [member](const void* self) { return detail::FieldNumber<V>::Of(static_cast<const T*>(self)->*member); };
  }
  desc_.fields.push_back(std::move(f));
  return *this;
}

}  // namespace yg
