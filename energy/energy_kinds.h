#pragma once
// Registers the kinds of the energy and advertising, so that authored content can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every energy kind under its class name, bases before derived kinds.
void RegisterEnergyKinds(TypeRegistry& types);

}  // namespace yg
