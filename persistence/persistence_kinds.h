#pragma once
// Registers the kinds of the save system, persistables and preference-backed settings, so that authored content can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every persistence kind under its class name, bases before derived kinds.
void RegisterPersistenceKinds(TypeRegistry& types);

}  // namespace yg
