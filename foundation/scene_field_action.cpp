/*
 * Loads the authored scene through the engine this action is registered with.
 */
#include "foundation/scene_field_action.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void SceneFieldAction::Do() { LoadSceneFromIndex(); }

// The scene is found by its name; no index is involved.
void SceneFieldAction::LoadSceneFromIndex() {
  Engine* engine = GetEngine();
  // Without an engine there is no scene loader to ask, so the request is logged and dropped.
  if (!engine) {
    LogError("SceneFieldAction couldn't load '" + scene.name + "' because it is not registered with an engine");
    return;
  }
  engine->Scenes().LoadScene(scene.name, LoadSceneMode::Single);
}

void SceneFieldAction::Describe(KindBuilder<SceneFieldAction>& k) {
  k.Base<SharedAction>();
  k.Field("scene", &SceneFieldAction::scene);
  k.Field("progressSpeed", &SceneFieldAction::progressSpeed).Above(0);
  k.Op("LoadSceneFromIndex", &SceneFieldAction::LoadSceneFromIndex);
}

}  // namespace yg
