#pragma once
// Registers the combat's component, data asset and record kinds so that authored content can
// create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every combat kind under its class name, bases before derived kinds. Call once per
// registry, after the foundation and run map kinds (EnemySpawner, NodeObject).
void RegisterCombatKinds(TypeRegistry& types);

}  // namespace yg
