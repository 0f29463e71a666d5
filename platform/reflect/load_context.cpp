/*
 * Builds the text that locates and explains load errors, and names objects for writers. Path reads
 * the segments that Scope pushes and pops, so a message points at the right value only while that
 * scope lives.
 */
#include "platform/reflect/load_context.h"

#include "platform/engine/scene_object.h"

namespace yg {

std::string_view JsonKindName(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::object: return "an object";
    case Json::value_t::array: return "an array";
    case Json::value_t::string: return "a string";
    case Json::value_t::boolean: return "a bool";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    default: return "an unsupported value";
  }
}

std::string LoadContext::Path() const {
  std::string out;
  for (const auto& segment : path_) {
    out += '/';
    // JSON pointer escaping.
    for (char c : segment) {
      // Escaping one character at a time keeps an added '~' from being escaped again: "a/b~c"
      // becomes "a~1b~0c".
      if (c == '~') out += "~0";
      else if (c == '/') out += "~1";
      else out += c;
    }
  }
  return out.empty() ? "/" : out;
}

bool LoadContext::Expect(bool ok, std::string_view what, const Json& value) {
  if (!ok) Error("expected " + std::string(what) + ", got " + std::string(JsonKindName(value)));
  return ok;
}

std::string WriteContext::ObjectPath(const SceneObject& object) const {
  std::string path = object.Name();
  // Parents are prepended, so the root ends up first; siblings sharing a name get equal paths.
  for (const SceneObject* p = object.Parent(); p; p = p->Parent()) path = p->Name() + "/" + path;
  return path;
}

}  // namespace yg
