#pragma once
// LevelGenerator: loads the level scene of each map node the player reaches and applies its
// sky and fog; lives on the persistent game scene beside a SceneLoader.

#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/run_state.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "platform/engine/scene_reference.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_object.h"

namespace yg {

template <typename T>
class KindBuilder;

// Run start (Init): place the player on the map's start node, load one of its blueprint's
// scenes additively (the previous level scene, if any, is unloaded), apply its room settings.
// A door (FadeInLoad) shows the loading panel, and 0.5 s later advances the player on the map
// and swaps the level scene through the SceneLoader of the same object. Authored wiring hides
// the panel (FadeOutMachin) and clears `isLoading` (SetIsLoading(false)) once the level is ready.
class LevelGenerator : public Component {
 public:
  static constexpr std::string_view kKindName = "LevelGenerator";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<LevelGenerator>& k);

  Ref<MapObject> map;
  // The player node asset.
  Ref<NodeObject> playerNode;
  // Start the run when the component first runs.
  bool initOnStart = false;
  // Generate a fresh map at the run start.
  bool generateMapOnInit = false;
  // The level scene now loaded or being loaded; empty before the first level.
  std::string currentRoomSceneName;
  // Raised at the end of the run start.
  Signal<> onInit;
  // Raised when a level scene loaded by the run start has finished loading.
  Signal<> OnRoomLoaded;
  // True while the loading screen must show.
  Ref<SharedValue<bool>> loadingPannel;

  // Starts the run (above). Fails with "RandomItem() Error" on an empty map.
  void Init();
  // Takes a kept run up again: the next Init puts the player on `node` of the map already held
  // and brings `scene` in the way a door does (the loading panel, then the SceneLoader), with
  // that node's room settings, instead of starting a fresh run.
  void ResumeAt(std::shared_ptr<Node> node, std::string scene);
  // Loads a random scene of `node`'s blueprint by the run-start load.
  void LoadScene(const Node& node);
  // The run-start load of `scene`: ignored while the previous one is not done.
  void LoadScene(const SceneReference& scene);
  // A uniformly random scene of `node`'s blueprint; fails with "RandomItem() Error" when it has none.
  SceneReference GetScene(const Node& node) const;
  // Advances the player to outgoing node `pathIndex` and swaps in that node's level scene.
  void GenerateNextRoom(int pathIndex);
  // The door entry point: ignored while `isLoading`; otherwise sets it and starts FadeInToLoad.
  // When the advance fails the panel is hidden again and `isLoading` cleared.
  void FadeInLoad(int pathIndex);
  // Starts FadeOutTruc: 0.5 s later the loading panel is hidden.
  void FadeOutMachin();
  // Starts the unload routine of `currentRoomSceneName`.
  void UnloadCurrentScene();
  void SetIsLoading(bool value) { state_->isLoading = value; }
  // Completion of the run-start load: raises OnRoomLoaded.
  void OnLoaded(const AsyncOperation& operation);

  // Routines behind the operations above.
  Routine Load(SceneReference scene);
  Routine Unload();
  Routine FadeInToLoad(int pathIndex);
  Routine FadeOutTruc();

  // The engine operation of the run-start load, nullptr before the first.
  const std::shared_ptr<AsyncOperation>& LoadAsync() const { return state_->loadAsync; }
  // Set when a door is taken; cleared only through SetIsLoading.
  bool IsLoading() const { return state_->isLoading; }

  void OnFirstRun() override;

 private:
  // Calls OnLoaded once `operation` is done (the engine's operations carry no completion callback).
  Routine WatchLoad(std::shared_ptr<AsyncOperation> operation);
  void ApplyRoomSettings(const Node& node);
  void Resume(NodeObject& player);
  void SetLoadingPannel(bool value);

  struct State {
    std::shared_ptr<AsyncOperation> loadAsync;
    bool isLoading = false;
    std::shared_ptr<Node> resumeNode;
    std::string resumeScene;
  };
  RunState<State> state_;
};

}  // namespace yg
