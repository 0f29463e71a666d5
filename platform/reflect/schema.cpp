/*
 * Turns registered kind descriptions into one JSON Schema for content files. ContentSchema walks
 * the registry, stores a closed object schema from KindSchema under $defs for the kinds content
 * can use, then adds fixed definitions for objects, scenes, references and connections. KindSchema
 * starts from a field's own schema, narrows it with AddRange and adds the default that Defaults
 * reads from a freshly made object. The definitions find each other by name, so the key a
 * definition is stored under and the $ref strings pointing at it must change together.
 */
#include "platform/reflect/schema.h"

#include <memory>

#include "platform/reflect/codec.h"
#include "platform/reflect/dump.h"
#include "platform/reflect/type_registry.h"

namespace yg {

namespace detail {

// Without keys only the array form exists. With keys, an object with those members matches too,
// and none of them is required: for x, y, z and a length of 3, both [1, 2, 3] and {"x": 1} match,
// while [1, 2] and {"w": 1} do not.
Json NumbersSchema(int minimum, int maximum, std::initializer_list<const char*> keys, bool integers) {
  const char* number = integers ? "integer" : "number";
  Json array = {{"type", "array"}, {"items", {{"type", number}}}, {"minItems", minimum}, {"maxItems", maximum}};
  if (keys.size() == 0) return array;
  Json properties = Json::object();
  for (const char* key : keys) properties[key] = {{"type", number}};
  Json object = {{"type", "object"}, {"properties", properties}, {"additionalProperties", false}};
  return {{"anyOf", Json::array({array, object})}};
}

// Four spellings match: a bare list of keys such as [[0, 0], [1, 1]], the same list under "keys",
// or four numbers under "linear" or "easeInOut". A key holds two to four numbers, so [[0]] fails.
Json CurveSchema() {
  const Json pair = {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 4}, {"maxItems", 4}};
  const Json keys = {{"type", "array"},
                     {"items", {{"type", "array"}, {"items", {{"type", "number"}}}, {"minItems", 2}, {"maxItems", 4}}}};
  // Requiring the one key and forbidding others keeps the spellings apart: an object with both
  // "keys" and "linear" matches none of them.
  auto one = [](const char* key, const Json& value) {
    return Json{{"type", "object"},
                {"properties", {{key, value}}},
                {"required", Json::array({key})},
                {"additionalProperties", false}};
  };
  return {{"anyOf", Json::array({keys, one("keys", keys), one("linear", pair), one("easeInOut", pair)})}};
}

// Either a plain string or an object. No key of the object is required, so "name", "path" or
// "buildIndex" can each stand alone.
Json SceneReferenceSchema() {
  const Json object = {{"type", "object"},
                       {"properties",
                        {{"name", {{"type", "string"}}}, {"path", {{"type", "string"}}}, {"buildIndex", {{"type", "integer"}}}}},
                       {"additionalProperties", false}};
  return {{"anyOf", Json::array({Json{{"type", "string"}}, object})}};
}

Json ValueRefSchema(Json value) {
  auto one = [](const char* key, Json schema) {
    return Json{{"type", "object"},
                {"properties", {{key, std::move(schema)}}},
                {"required", Json::array({key})},
                {"additionalProperties", false}};
  };
  // This form requires "key" while the one-key "instance" form forbids it, so an object matches at
  // most one of the two.
  Json entry = {{"type", "object"},
                {"properties", {{"instance", {{"$ref", "#/$defs/componentRef"}}}, {"key", {{"type", "string"}}}}},
                {"required", Json::array({"instance", "key"})},
                {"additionalProperties", false}};
  // The bare value must stay first: AddRange puts a field's range on the first alternative of an
  // anyOf.
  return {{"anyOf", Json::array({value, one("constant", value), one("asset", {{"type", "string"}, {"minLength", 1}}),
                                 one("instance", {{"$ref", "#/$defs/componentRef"}}), std::move(entry)})}};
}

// The kind name reaches only the descriptions. The schema checks that a reference has the right
// shape, not that its target exists or is of that kind. Null is accepted in every form, for Any
// through the anyRef definition.
Json RefSchema(RefForm form, const std::string& kindName) {
  Json schema;
  switch (form) {
    case RefForm::Asset: schema = {{"type", {"string", "null"}}, {"description", "the id of a " + kindName}}; break;
    case RefForm::Object:
      schema = {{"type", {"string", "null"}}, {"description", "an object path such as \"Room/Path1/Node2\""}};
      break;
    case RefForm::Component:
      schema = {{"anyOf", Json::array({Json{{"type", "null"}}, Json{{"$ref", "#/$defs/componentRef"}}})},
                {"description", "a " + kindName + " on the object at a path"}};
      break;
    case RefForm::Any: schema = {{"$ref", "#/$defs/anyRef"}}; break;
  }
  return schema;
}

}  // namespace detail

namespace {

// A field's range on the number it holds: a plain number, or the constant of a ValueRef.
void AddRange(Json& schema, const FieldDesc& field) {
  if (!field.min && !field.max) return;
  Json* number = &schema;
  if (schema.contains("anyOf")) number = &schema["anyOf"][0];
  // A schema without "type", such as the empty one for "any value", has no number to narrow.
  if (!number->contains("type")) return;
  // A minimum of 0 with minExclusive becomes "exclusiveMinimum": 0 and rejects 0 itself; without
  // it, "minimum": 0 accepts 0.
  if (field.min) (*number)[field.minExclusive ? "exclusiveMinimum" : "minimum"] = *field.min;
  if (field.max) (*number)["maximum"] = *field.max;
}

// The defaults of a kind that can be made: its fields as a fresh object writes them.
Json Defaults(const KindDesc& kind, const TypeRegistry& types) {
  std::unique_ptr<Object> made;
  try {
    if (kind.makeAsset) made = kind.makeAsset();
    else if (kind.makeComponent) made = kind.makeComponent();
  } catch (...) {
    // A factory that throws costs this kind its defaults, not the whole schema.
    return Json::object();
  }
  Json out = Json::object();
  // Records have no factory, so they end here with no defaults.
  if (!made) return out;
  WriteContext ctx(types);
  kind.ForEachField([&](const KindDesc& declaring, const FieldDesc& f) {
    try {
      // A field's writer expects a pointer to the type that declared it, so the object goes
      // through the declaring kind's self rather than that of the kind being made. A writer that
      // throws loses only its own field's default.
      out[f.name] = f.write(declaring.self(*made), ctx);
    } catch (...) {
    }
  });
  return out;
}

// The object schema of a kind: its whole chain's fields plus the `reserved` keys.
Json KindSchema(const KindDesc& kind, const TypeRegistry& types, const Json& reserved) {
  // Fields arrive base kinds first, so a field that reuses a base field's name replaces that
  // entry.
  Json properties = reserved;
  const Json defaults = Defaults(kind, types);
  kind.ForEachField([&](const KindDesc&, const FieldDesc& f) {
    if (reserved.contains(f.name)) return;  // read by the loader itself ("kind", "id", "enabled")
    Json field = f.schema ? f.schema(types) : Json::object();
    AddRange(field, f);
    const std::string range = RangeText(f);
    // A float field with a range reads, for example, "float (0 to 1000000)".
    field["description"] = f.typeName + (range.empty() ? "" : " (" + range + ")");
    // A default written as null is left out, as is one that could not be written.
    if (const auto d = defaults.find(f.name); d != defaults.end() && !d->is_null()) field["default"] = *d;
    properties[f.name] = std::move(field);
  });
  std::string description = std::string(CategoryName(kind.category));
  if (kind.base) description += ", derived from " + kind.base->name;
  // Unknown keys are rejected, so a misspelt field shows up while typing. That is also why
  // inherited fields are listed here in full: a closed schema cannot be extended by a derived kind
  // through a $ref.
  return {{"type", "object"},
          {"description", kind.name + ": " + description},
          {"properties", std::move(properties)},
          {"additionalProperties", false}};
}

// {"kind": one of `names`} plus, for each, the kind's own schema when "kind" names it.
Json Dispatch(const std::vector<const KindDesc*>& kinds, const std::string& prefix, const Json& required) {
  Json names = Json::array();
  Json branches = Json::array();
  for (const KindDesc* k : kinds) {
    names.push_back(k->name);
    // The condition must require "kind" as well as match it, because "properties" ignores absent
    // keys: without that, an object with no "kind" would satisfy every condition and be checked
    // against every kind at once. For a component kind named Camera the branch leads to
    // "#/$defs/component.Camera".
    branches.push_back({{"if", {{"properties", {{"kind", {{"const", k->name}}}}}, {"required", Json::array({"kind"})}}},
                        {"then", {{"$ref", "#/$defs/" + prefix + k->name}}}});
  }
  // The enum rejects unknown kinds, which would otherwise match no branch and pass unchecked.
  return {{"type", "object"},
          {"required", required},
          {"properties", {{"kind", {{"enum", std::move(names)}}}}},
          {"allOf", std::move(branches)}};
}

}  // namespace

Json ContentSchema(const TypeRegistry& types) {
  Json defs = Json::object();
  std::vector<const KindDesc*> assets, components;
  for (const KindDesc& kind : types.Kinds()) {
    switch (kind.category) {
      case KindCategory::Asset:
        // Kinds without a factory cannot be authored. Template is skipped because templates have
        // their own list and definition below. The break leaves the switch, not the loop.
        if (!kind.makeAsset || kind.name == "Template") break;
        assets.push_back(&kind);
        defs["asset." + kind.name] =
            KindSchema(kind, types, {{"kind", {{"const", kind.name}}}, {"id", {{"type", "string"}, {"minLength", 1}}}});
        break;
      case KindCategory::Component:
        if (!kind.makeComponent) break;
        components.push_back(&kind);
        defs["component." + kind.name] =
            KindSchema(kind, types, {{"kind", {{"const", kind.name}}}, {"enabled", {{"type", "boolean"}}}});
        break;
      // Records carry no "kind" key and are not dispatched on, so they reserve no names.
      case KindCategory::Record: defs["record." + kind.name] = KindSchema(kind, types, Json::object()); break;
      case KindCategory::SceneObject: break;
    }
  }
  // The prefixes must equal those used for the keys in the loop above. Assets must also have an
  // "id"; components need only "kind".
  defs["asset"] = Dispatch(assets, "asset.", Json::array({"kind", "id"}));
  defs["component"] = Dispatch(components, "component.", Json::array({"kind"}));
  const Json vector3 = detail::NumbersSchema(3, 3, {"x", "y", "z"}, false);
  // Refers to itself through "children", so objects nest to any depth.
  defs["object"] = {
      {"type", "object"},
      {"description", "a scene object: its name, placement, components and children, or a copy of a template"},
      {"properties",
       {{"name", {{"type", "string"}}},
        {"template", {{"type", "string"}, {"description", "the id of a template to copy"}}},
        {"layer", {{"type", "integer"}, {"minimum", 0}, {"maximum", 31}}},
        {"tags", {{"type", "array"}, {"items", {{"type", "string"}}}}},
        {"active", {{"type", "boolean"}}},
        {"position", vector3},
        {"rotation", vector3},
        {"scale", vector3},
        {"components", {{"type", "array"}, {"items", {{"$ref", "#/$defs/component"}}}}},
        {"children", {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}}}}},
      {"additionalProperties", false}};
  defs["template"] = {{"type", "object"},
                      {"properties", {{"id", {{"type", "string"}, {"minLength", 1}}}, {"root", {{"$ref", "#/$defs/object"}}}}},
                      {"required", Json::array({"id", "root"})},
                      {"additionalProperties", false}};
  defs["scene"] = {{"type", "object"},
                   {"properties",
                    {{"name", {{"type", "string"}, {"minLength", 1}}},
                     {"objects", {{"type", "array"}, {"items", {{"$ref", "#/$defs/object"}}}}}}},
                   {"required", Json::array({"name"})},
                   {"additionalProperties", false}};
  // A string, or an object in which "object" is required and "component" and "index" are optional.
  defs["componentRef"] = {
      {"anyOf",
       Json::array({Json{{"type", "string"}},
                    Json{{"type", "object"},
                         {"properties",
                          {{"object", {{"type", "string"}}},
                           {"component", {{"type", "string"}}},
                           {"index", {{"type", "integer"}, {"minimum", 0}}}}},
                         {"required", Json::array({"object"})},
                         {"additionalProperties", false}}})}};
  defs["anyRef"] = {{"anyOf", Json::array({Json{{"type", "null"}}, Json{{"$ref", "#/$defs/componentRef"}},
                                           Json{{"type", "object"},
                                                {"properties", {{"asset", {{"type", "string"}}}}},
                                                {"required", Json::array({"asset"})},
                                                {"additionalProperties", false}}})}};
  // Only "call" is required, and the empty schema of "arg" accepts any value: whether the argument
  // suits the operation is not checked here.
  defs["connection"] = {{"type", "object"},
                        {"description", "a call made when the signal is raised: a target and an operation"},
                        {"properties",
                         {{"object", {{"type", "string"}}},
                          {"component", {{"type", "string"}}},
                          {"index", {{"type", "integer"}, {"minimum", 0}}},
                          {"asset", {{"type", "string"}}},
                          {"call", {{"type", "string"}}},
                          {"arg", Json::object()}}},
                        {"required", Json::array({"call"})},
                        {"additionalProperties", false}};
  auto list = [](const char* def) { return Json{{"type", "array"}, {"items", {{"$ref", std::string("#/$defs/") + def}}}}; };
  // None of the four lists is required, so a file may hold only scenes, or only assets.
  return {{"$schema", "https://json-schema.org/draft/2020-12/schema"},
          {"$id", "https://yggrun.invalid/content.schema.json"},
          {"title", "Yggrun content file"},
          {"type", "object"},
          {"properties",
           {{"assets", list("asset")},
            {"templates", list("template")},
            {"scenes", list("scene")},
            {"build", {{"type", "array"}, {"items", {{"type", "string"}}}}}}},
          {"additionalProperties", false},
          {"$defs", std::move(defs)}};
}

}  // namespace yg
