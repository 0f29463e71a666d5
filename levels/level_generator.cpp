/*
 * Brings in the level scene for the player's map node, by two routes. A fresh run goes from Init
 * through LoadScene to the Load routine, which drives an additive load itself; doors and resumed
 * runs hand the scene name to the SceneLoader on the same object. Both routes record the scene in
 * currentRoomSceneName, which the next swap uses to know what to unload. The isLoading flag blocks
 * further doors from the moment one is taken.
 */
#include "levels/level_generator.h"

#include <span>
#include <stdexcept>
#include <string>

#include "foundation/array_utility.h"
#include "levels/room_settings.h"
#include "levels/scene_loader.h"
#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "runmap/map_travel.h"
#include "runmap/node_blueprint.h"

namespace yg {

namespace {
// The engine reports this progress once a held-back scene is ready to activate.
constexpr float kReadyProgress = 0.9f;
// Length of the loading panel's fade, in seconds of scaled time.
constexpr float kFadeSeconds = 0.5f;
}  // namespace

void LevelGenerator::OnFirstRun() {
  if (initOnStart) Init();
}

void LevelGenerator::Init() {
  MapObject* mapObject = map.Get();
  NodeObject* player = playerNode.Get();
  if (!mapObject || !player) {
    LogError("LevelGenerator needs a map and a player node to start a run");
    return;
  }
  // Checked after the map and player, so an Init that fails above keeps the resume request for a
  // later call.
  if (state_->resumeNode) {
    Resume(*player);
    return;
  }
  const std::shared_ptr<Node> node = MapTravel::StartRun(*mapObject, *player, generateMapOnInit);
  LoadScene(*node);
  ApplyRoomSettings(*node);
  // Raised without waiting for the load routine to finish; OnRoomLoaded is the signal that the
  // scene is there.
  onInit.Invoke();
}

void LevelGenerator::ResumeAt(std::shared_ptr<Node> node, std::string scene) {
  state_->resumeNode = std::move(node);
  state_->resumeScene = std::move(scene);
}

void LevelGenerator::Resume(NodeObject& player) {
  // Moving the node out empties the request before anything below can fail, so the next Init
  // starts a fresh run.
  const std::shared_ptr<Node> node = std::move(state_->resumeNode);
  const std::string scene = std::move(state_->resumeScene);
  state_->resumeNode.reset();
  SceneLoader* loader = GetComponent<SceneLoader>();
  if (!loader) {
    LogError("LevelGenerator needs a SceneLoader on its object to take a run up again");
    return;
  }
  player.node = node;
  SetLoadingPannel(true);
  state_->isLoading = true;
  loader->LoadLevel(scene, "");
  currentRoomSceneName = scene;
  ApplyRoomSettings(*node);
  onInit.Invoke();
}

SceneReference LevelGenerator::GetScene(const Node& node) const {
  const NodeBlueprint* blueprint = node.blueprint.Get();
  // A node without a blueprint, or a blueprint without scenes, has nothing to load: the error
  // names the list that was empty.
  if (!blueprint) throw std::runtime_error("RandomItem() Error: a map node has no blueprint, so no scenes to load");
  if (blueprint->scenes.empty())
    throw std::runtime_error("RandomItem() Error: the node blueprint " + blueprint->Name() + " has no scenes");
  return ArrayUtility::RandomItem(blueprint->scenes);
}

void LevelGenerator::LoadScene(const Node& node) { LoadScene(GetScene(node)); }

void LevelGenerator::LoadScene(const SceneReference& scene) {
  if (state_->loadAsync && !state_->loadAsync->IsDone()) return;
  StartRoutine(Load(scene));
}

// The scene is taken by value because the routine outlives its caller: LoadScene(const Node&)
// passes a temporary, which a reference would leave dangling after the first suspension.
Routine LevelGenerator::Load(SceneReference scene) {
  const std::shared_ptr<AsyncOperation> op = GetEngine().Scenes().LoadSceneAsync(scene.name, LoadSceneMode::Additive);
  // An unknown scene has been reported by the scene manager.
  if (!op) co_return;
  state_->loadAsync = op;
  StartRoutine(WatchLoad(op));
  op->allowSceneActivation = false;
  // Must come before the loop, which overwrites currentRoomSceneName: Unload reads that name to
  // find the old scene.
  if (!currentRoomSceneName.empty()) co_await WaitForRoutine(StartRoutine(Unload()));
  while (!op->IsDone()) {
    // At progress 0.85 the new scene stays held back, at 0.9 it may activate. As the loop follows
    // the unload routine, that release comes after the old scene's unload was requested.
    if (op->Progress() >= kReadyProgress) op->allowSceneActivation = true;
    currentRoomSceneName = scene.name;
    co_await NextFrame{};
  }
}

Routine LevelGenerator::WatchLoad(std::shared_ptr<AsyncOperation> operation) {
  co_await WaitForOperation(operation);
  OnLoaded(*operation);
}

void LevelGenerator::OnLoaded(const AsyncOperation& /*operation*/) { OnRoomLoaded.Invoke(); }

void LevelGenerator::UnloadCurrentScene() { StartRoutine(Unload()); }

Routine LevelGenerator::Unload() {
  // Nothing is loaded before the first level.
  if (!currentRoomSceneName.empty()) {
    GetEngine().Scenes().UnloadSceneAsync(currentRoomSceneName);
    // Baked light maps and unused assets need no release in this engine.
  }
  // Waits one frame, not for the unload to complete; the operation's handle is not kept.
  co_await NextFrame{};
}

void LevelGenerator::GenerateNextRoom(int pathIndex) {
  MapObject* mapObject = map.Get();
  NodeObject* player = playerNode.Get();
  if (!mapObject || !player) {
    LogError("LevelGenerator needs a map and a player node to advance");
    return;
  }
  const std::shared_ptr<Node> next = MapTravel::Advance(*mapObject, *player, pathIndex, GetEngine().Log(), this);
  if (!next) return;
  // The pick is random, so one result serves both the load and the recorded name; a second
  // GetScene call could return another scene.
  const std::string sceneToLoad = GetScene(*next).name;
  SceneLoader* loader = GetComponent<SceneLoader>();
  if (!loader) {
    LogError("LevelGenerator needs a SceneLoader on its object to load the next level");
    return;
  }
  loader->LoadLevel(sceneToLoad, currentRoomSceneName);
  currentRoomSceneName = sceneToLoad;
  ApplyRoomSettings(*next);
}

void LevelGenerator::ApplyRoomSettings(const Node& node) {
  if (const NodeBlueprint* blueprint = node.blueprint.Get())
    if (RoomSettings* settings = blueprint->RoomSettingsAs<RoomSettings>()) settings->Apply();
}

void LevelGenerator::SetLoadingPannel(bool value) {
  if (SharedValue<bool>* pannel = loadingPannel.Get()) pannel->SetValue(value);
}

void LevelGenerator::FadeInLoad(int pathIndex) {
  if (state_->isLoading) return;
  // Set before the routine starts, so a second door taken during the 0.5 s wait is ignored.
  state_->isLoading = true;
  StartRoutine(FadeInToLoad(pathIndex));
}

Routine LevelGenerator::FadeInToLoad(int pathIndex) {
  SetLoadingPannel(true);
  co_await WaitForSeconds(kFadeSeconds);
  NodeObject* player = playerNode.Get();
  // GenerateNextRoom returns nothing, so the node held before the call is compared with the one
  // after it to tell whether the player advanced.
  const std::shared_ptr<Node> from = player ? player->node : nullptr;
  GenerateNextRoom(pathIndex);
  if (!player || player->node == from) {
    // No way onward was taken (the error says why): no level is coming, so the panel goes and
    // another door may be taken.
    SetLoadingPannel(false);
    state_->isLoading = false;
  }
}

void LevelGenerator::FadeOutMachin() { StartRoutine(FadeOutTruc()); }

Routine LevelGenerator::FadeOutTruc() {
  // Only the panel changes after this wait; isLoading stays as it is, so doors remain ignored
  // until SetIsLoading(false) is called.
  co_await WaitForSeconds(kFadeSeconds);
  SetLoadingPannel(false);
}

void LevelGenerator::Describe(KindBuilder<LevelGenerator>& k) {
  k.Field("map", &LevelGenerator::map);
  k.Field("playerNode", &LevelGenerator::playerNode);
  k.Field("initOnStart", &LevelGenerator::initOnStart);
  k.Field("generateMapOnInit", &LevelGenerator::generateMapOnInit);
  k.Field("currentRoomSceneName", &LevelGenerator::currentRoomSceneName);
  k.Field("onInit", &LevelGenerator::onInit);
  k.Field("OnRoomLoaded", &LevelGenerator::OnRoomLoaded);
  k.Field("loadingPannel", &LevelGenerator::loadingPannel);
  k.Op("Init", &LevelGenerator::Init);
  k.Op("GenerateNextRoom", &LevelGenerator::GenerateNextRoom);
  k.Op("FadeInLoad", &LevelGenerator::FadeInLoad);
  k.Op("FadeOutMachin", &LevelGenerator::FadeOutMachin);
  k.Op("UnloadCurrentScene", &LevelGenerator::UnloadCurrentScene);
  k.Op("SetIsLoading", &LevelGenerator::SetIsLoading);
}

}  // namespace yg
