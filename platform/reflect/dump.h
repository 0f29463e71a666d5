#pragma once
// Human-readable listings of described kinds and of an object's field values, for debugging.

#include <string>

#include "platform/reflect/kind_desc.h"
#include "platform/reflect/load_context.h"

namespace yg {

class Object;
class TypeRegistry;
struct KindDesc;

// "Kind : Base" then one line per field ("  name: type") and operation ("  Op(arg)").
std::string DumpKind(const KindDesc& kind);
// Every registered kind, in registration order.
std::string DumpKinds(const TypeRegistry& types);
// "scene object", "component", "data asset" or "record".
std::string_view CategoryName(KindCategory category);
// The JSON of an object's described fields (its whole kind chain), as content would write them.
Json FieldsToJson(const Object& object, const TypeRegistry& types);

}  // namespace yg
