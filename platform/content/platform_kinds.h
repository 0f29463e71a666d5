#pragma once
// Registers the platform's own kinds: scene objects, components, templates and
// the reactive values, events and actions, so that content can author them.

namespace yg {

class TypeRegistry;

void RegisterPlatformKinds(TypeRegistry& types);

}  // namespace yg
