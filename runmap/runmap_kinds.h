#pragma once
// Registers the run map's component, data asset and record kinds so that authored content
// can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every run map kind under its class name, records before the kinds holding them.
// Call once per registry, after the foundation kinds.
void RegisterRunmapKinds(TypeRegistry& types);

}  // namespace yg
