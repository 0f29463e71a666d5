#pragma once
// A JSON Schema (draft 2020-12) of content files, written from the kind descriptions: every
// asset, component and record kind with its fields, their types, enum names, references,
// ranges and defaults, so that an editor can complete and check content as it is typed.

#include "platform/reflect/kind_desc.h"

namespace yg {

class TypeRegistry;

// The schema of one content file ({"assets", "templates", "scenes", "build"}).
Json ContentSchema(const TypeRegistry& types);

}  // namespace yg
