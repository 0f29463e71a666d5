#include "foundation/scene_field_action.h"

#include "platform/engine/engine.h"

namespace yg {

void SceneFieldAction::Do() {
  Engine* engine = GetEngine();
  if (!engine) {
    LogError("SceneFieldAction couldn't load '" + scene.name + "' because it is not registered with an engine");
    return;
  }
  engine->Scenes().LoadScene(scene.name, LoadSceneMode::Single);
}

}  // namespace yg
