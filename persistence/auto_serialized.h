#pragma once
// AutoSerialized: picks the serialized adapter for an object's kind. In order, the first match
// wins: a scene object's transform, a character data database, an int shared value (exactly that
// kind), a string shared value, an encyclopedia entry database. Any other object is written as
// its own described fields.

#include <optional>
#include <string>

namespace yg {

class Object;

class AutoSerialized {
 public:
  // The JSON text of the adapter for `object`, of the object's own fields when no adapter fits,
  // or nothing for no object.
  static std::optional<std::string> Try(Object* object);
  // Applies `json` through the matching adapter and returns true (an empty text changes
  // nothing); false for no object or an object no adapter fits. Throws on a text the adapter
  // cannot read.
  static bool FromJson(const std::string& json, Object* object);

  // The object's described fields as compact JSON ("{}" for an undescribed object).
  static std::string FieldsJson(Object& object);
  // Overwrites the described fields named in `json` (members absent leave them; an empty text
  // changes nothing). Throws std::runtime_error listing the members that could not be read.
  static void OverwriteFields(const std::string& json, Object& object);
};

}  // namespace yg
