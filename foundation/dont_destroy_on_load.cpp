#include "foundation/dont_destroy_on_load.h"

#include "platform/engine/engine.h"
#include "platform/engine/routine.h"

namespace yg {
namespace {

SceneObject& RootOf(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  return *root;
}

// The engine activates a loading scene's roots by position, so a root that leaves the scene
// in the middle makes it skip the next one. Only the last root can leave at once.
bool CanLeaveSceneNow(SceneObject& object) {
  SceneObject& root = RootOf(object);
  const Scene* scene = root.GetScene();
  return !scene || scene->Roots().empty() || scene->Roots().back().get() == &root;
}

Routine KeepAtEndOfFrame(Engine& engine, Ref<SceneObject> object) {
  co_await EndOfFrame{};
  if (object) engine.Scenes().KeepAcrossLoads(*object);
}

}  // namespace

void DontDestroyOnLoad::OnCreated() {
  if (instance_) {
    GetEngine().Destroy(Owner());
    return;
  }
  instance_ = this;
  if (CanLeaveSceneNow(Owner())) GetEngine().Scenes().KeepAcrossLoads(Owner());
  else StartRoutine(KeepAtEndOfFrame(GetEngine(), Ref<SceneObject>(&Owner())));
}

}  // namespace yg
