/*
 * Swaps one scene object for a copy of a template's root, keeping the root's local position and
 * rotation.
 */
#include "combat/character_model_copy.h"

#include "platform/content/template.h"
#include "platform/engine/engine.h"

namespace yg {

void ReplaceWithModelCopy(Engine& engine, Ref<SceneObject>& current, const Template* model, SceneObject* parent) {
  if (current) engine.Destroy(*current);
  // Cleared before the early return, so a missing model never leaves the reference on the
  // destroyed object.
  current = nullptr;
  if (!model || !model->Root()) return;
  const SceneObject& root = *model->Root();
  SceneObject& copy = engine.Instantiate(root, parent);
  copy.GetTransform().SetLocalPosition(root.GetTransform().LocalPosition());
  copy.GetTransform().SetLocalRotation(root.GetTransform().LocalRotation());
  current = &copy;
}

}  // namespace yg
