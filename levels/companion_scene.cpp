/*
 * Brings a second scene up beside the current one, at most once by name.
 */
#include "levels/companion_scene.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void CompanionScene::Load() {
  // An empty name means there is no companion to load.
  if (scene.empty() || GetEngine().Scenes().GetSceneByName(scene)) return;
  GetEngine().Scenes().LoadScene(scene, LoadSceneMode::Additive);
}

void CompanionScene::Describe(KindBuilder<CompanionScene>& k) {
  k.Field("scene", &CompanionScene::scene);
  k.Op("Load", &CompanionScene::Load);
}

}  // namespace yg
