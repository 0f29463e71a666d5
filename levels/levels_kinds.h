#pragma once
// Registers the levels' component, data asset and record kinds so that authored content can
// create, fill and wire them.

namespace yg {

class TypeRegistry;

// Registers every levels kind under its class name, bases before derived kinds. Call once per
// registry, after the foundation and run map kinds (SceneFieldAction, UpdateSelectionComponent).
void RegisterLevelsKinds(TypeRegistry& types);

}  // namespace yg
