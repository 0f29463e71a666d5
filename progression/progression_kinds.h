#pragma once
// Registers the progression's component, data asset and record kinds so that authored content
// can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every progression kind under its class name, bases before derived kinds. Call once
// per registry.
void RegisterProgressionKinds(TypeRegistry& types);

}  // namespace yg
