#pragma once
// Registers the value-bound widgets, panels, tabs, pause screens and biome selection kinds.

namespace yg {

class TypeRegistry;

void RegisterWidgetKinds(TypeRegistry& types);

}  // namespace yg
