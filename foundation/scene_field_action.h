#pragma once
// Loads an authored scene in place of the loaded ones.

#include <string_view>

#include "platform/engine/scene_reference.h"
#include "platform/reactive/shared_action.h"

namespace yg {

template <typename T>
class KindBuilder;

class SceneFieldAction : public SharedAction {
 public:
  using SharedAction::SharedAction;
  using SharedAction::Do;
  std::string_view KindName() const override { return "SceneFieldAction"; }
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SceneFieldAction>& k);

  SceneReference scene;
  // Exposed for scene-loading screens; the load itself does not use it.
  float progressSpeed = 0.3f;

  const SceneReference& SceneField() const { return scene; }
  float ProgressSpeed() const { return progressSpeed; }

  // LoadSceneFromIndex().
  void Do() override;
  // Loads the scene named by `scene`, replacing the loaded scenes (in place next frame).
  void LoadSceneFromIndex();
};

}  // namespace yg
