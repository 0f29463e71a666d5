#pragma once
// Delivering an event to the components of an object that handle it.
//
//   Execute(object, e, &PointerClickHandler::OnPointerClick)    every live handler on object
//   GetEventHandler<H>(object)      object or its nearest ancestor with a live H (or nullptr)
//   ExecuteHierarchy(object, e, fn) Execute on that object; returns it (or nullptr)
// Handlers run in component order; one that throws is logged and the others still run.

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/pointer_event_data.h"

namespace yg {

template <typename H>
bool HasLiveHandler(const SceneObject& object) {
  for (const auto& c : object.Components())
    if (c->IsActiveAndEnabled() && ComponentCast<H>(*c)) return true;
  return false;
}

template <typename H, typename E>
bool Execute(SceneObject& object, E& e, void (H::*fn)(E&)) {
  bool handled = false;
  const auto& components = object.Components();
  // Index loop: a handler may add components to its object.
  for (size_t i = 0; i < components.size(); ++i) {
    Component& c = *components[i];
    if (!c.IsActiveAndEnabled()) continue;
    if (H* h = ComponentCast<H>(c)) {
      handled = true;
      c.GetEngine().Guard(&c, "an interface event", [&] { (h->*fn)(e); });
    }
  }
  return handled;
}

template <typename H>
SceneObject* GetEventHandler(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->Parent())
    if (HasLiveHandler<H>(*o)) return o;
  return nullptr;
}

template <typename H, typename E>
SceneObject* ExecuteHierarchy(SceneObject* object, E& e, void (H::*fn)(E&)) {
  SceneObject* target = GetEventHandler<H>(object);
  if (target) Execute(*target, e, fn);
  return target;
}

}  // namespace yg
