#pragma once
// Registers the foundation's component, data asset and record kinds so that
// authored content can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every foundation kind under its class name, bases before derived kinds.
// Call once per registry (an engine's registry already holds the platform kinds).
void RegisterFoundationKinds(TypeRegistry& types);

}  // namespace yg
