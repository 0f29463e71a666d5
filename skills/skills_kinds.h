#pragma once
// Registers the kinds of the skills, status effects, items, inventory and effect hooks, so that authored content can create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every skills kind under its class name, bases before derived kinds.
void RegisterSkillsKinds(TypeRegistry& types);

}  // namespace yg
