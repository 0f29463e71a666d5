/*
 * Renders a kind as text, listing its own fields and operations and just naming its base, and an
 * object's fields as JSON gathered along the base chain.
 */
#include "platform/reflect/dump.h"

#include <fmt/format.h>

#include "platform/reflect/type_registry.h"

namespace yg {

std::string_view CategoryName(KindCategory c) {
  switch (c) {
    case KindCategory::SceneObject: return "scene object";
    case KindCategory::Component: return "component";
    case KindCategory::Asset: return "data asset";
    case KindCategory::Record: return "record";
  }
  return "";
}

std::string DumpKind(const KindDesc& kind) {
  std::string out = kind.name;
  if (kind.base) out += " : " + kind.base->name;
  // Records and scene objects are never marked abstract; a component or asset with neither factory
  // set is, as in "(component, abstract)".
  out += fmt::format(" ({}{})\n", CategoryName(kind.category),
                     (kind.makeComponent || kind.makeAsset || kind.category == KindCategory::Record ||
                      kind.category == KindCategory::SceneObject)
                         ? ""
                         : ", abstract");
  for (const auto& f : kind.fields) {
    const std::string range = RangeText(f);
    out += fmt::format("  {}: {}{}\n", f.name, f.typeName, range.empty() ? "" : " (" + range + ")");
  }
  for (const auto& o : kind.operations)
    out += fmt::format("  {}({})\n", o.name, o.arg == ArgKind::None ? "" : std::string(ToString(o.arg)));
  return out;
}

std::string DumpKinds(const TypeRegistry& types) {
  std::string out;
  for (const auto& kind : types.Kinds()) out += DumpKind(kind);
  return out;
}

Json FieldsToJson(const Object& object, const TypeRegistry& types) {
  Json out = Json::object();
  const KindDesc* kind = types.KindOfObject(object);
  // An object whose kind is not found gives an empty JSON object, not null.
  if (!kind) return out;
  WriteContext ctx(types);
  kind->ForEachField([&](const KindDesc& declaring, const FieldDesc& f) {
    // `self` yields the pointer for the declaring kind, which may be a base of the object's own;
    // it takes a mutable Object&, hence the cast.
    out[f.name] = f.write(declaring.self(const_cast<Object&>(object)), ctx);
  });
  return out;
}

}  // namespace yg
