#pragma once
// The model linkers' shared step: replace the copy made before by a fresh copy of a template.

#include "platform/engine/scene_object.h"

namespace yg {

class Engine;
class Template;

// Destroys `current` when it is live, then puts a copy of `model`'s root under `parent`, placed
// as the template is, and keeps it in `current`. A missing model or root leaves `current` none.
void ReplaceWithModelCopy(Engine& engine, Ref<SceneObject>& current, const Template* model, SceneObject* parent);

}  // namespace yg
