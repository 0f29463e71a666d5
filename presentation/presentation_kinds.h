#pragma once
// Registers the kinds of the value-bound widgets, panels, pause screens and animator bridges, so that authored content can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every presentation kind under its class name, bases before derived kinds.
void RegisterPresentationKinds(TypeRegistry& types);

}  // namespace yg
