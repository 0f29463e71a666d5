/*
 * Searches scene by scene for a tagged object and returns the first match that is not being
 * destroyed, or null.
 */
#include "skills/hook_effect.h"

namespace yg::detail {

SceneObject* FindObjectWithTag(Engine& engine, std::string_view tag, std::vector<SceneObject*>& scratch) {
  SceneManager& scenes = engine.Scenes();
  scratch.clear();
  scenes.PersistentScene().FindWithTag(tag, scratch);
  // The loop ends at the first scene with a match, so later scenes are not searched.
  for (int i = 0; scratch.empty() && i < scenes.SceneCount(); ++i) scenes.GetSceneAt(i).FindWithTag(tag, scratch);
  for (SceneObject* object : scratch)
    if (!object->IsDestroying()) return object;
  return nullptr;
}

}  // namespace yg::detail
