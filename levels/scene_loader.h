#pragma once
// SceneLoader: the loading-screen driver. Loads a scene in the background while publishing a
// smoothed progress and a loading flag, and holds the new scene back until the bar is full.

#include <memory>
#include <string>
#include <string_view>

#include "foundation/scene_field_action.h"
#include "platform/engine/run_state.h"
#include "platform/engine/component.h"
#include "platform/engine/scene_manager.h"
#include "platform/reactive/shared_value.h"
#include "platform/reactive/signal.h"

namespace yg {

template <typename T>
class KindBuilder;

// Only one load runs at a time: a request while a load is under way is ignored. The displayed
// progress follows the engine's progress up to 0.9, then fills to 1 at `ProgressSpeed()` units
// per second of unscaled time; then `loading` clears, `onFinishLoad` is raised, and one frame
// later the new scene may activate.
class SceneLoader : public Component {
 public:
  static constexpr std::string_view kKindName = "SceneLoader";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<SceneLoader>& k);

  // When set, the no-argument load reloads the scene holding this component.
  bool currentScene = false;
  // The scene of the no-argument load and the speed of the bar.
  Ref<SceneFieldAction> action;
  // True from the start of a load until the bar is full.
  Ref<SharedValue<bool>> loading;
  // The displayed progress, 0 to 1.
  Ref<SharedValue<float>> progress;
  // Mode of the no-argument load: replace every open scene (Single) or add to them (Additive).
  LoadSceneMode loadSceneMode = LoadSceneMode::Single;
  Signal<> onStartLoad;
  Signal<> onFinishLoad;

  // Loads the action's scene (or this component's scene with `currentScene`) with `loadSceneMode`.
  void LoadSceneAsync();
  // Loads the named scene, added to the open scenes, at the lowest background priority.
  void LoadSceneAsync(const std::string& sceneName);
  // Same as LoadSceneAsync().
  void AutoLoad();
  // Swaps level scenes through the LoadRunLevel routine: unload `sceneToUnload`, then load `sceneToLoad`.
  void LoadLevel(const std::string& sceneToLoad, const std::string& sceneToUnload);

  // Routine: unloads `sceneToUnload` (not awaited, skipped when empty), then waits one frame.
  Routine Unload(std::string sceneToUnload);
  // Routine: Unload(sceneToUnload) to its end, then LoadSceneAsync(sceneToLoad).
  Routine LoadRunLevel(std::string sceneToLoad, std::string sceneToUnload);
  // Routines performing a load: the no-argument form's scene, or `scene`, with `mode`.
  Routine Loading(LoadSceneMode mode);
  Routine Loading(std::string scene, LoadSceneMode mode);

  // The displayed progress.
  float Progress() const { return state_->progress; }
  // The action's progress speed; the action's default (0.3) when no action is set.
  float ProgressSpeed() const;
  // The action's scene; an empty reference when no action is set.
  const SceneReference& SceneField() const;
  // Where the displayed progress is heading.
  float TargetProgress() const { return state_->targetProgress; }
  // A load is under way.
  bool IsLoading() const { return state_->isLoading; }
  // The engine operation of the load under way or last started, nullptr before.
  const std::shared_ptr<AsyncOperation>& Operation() const { return state_->operation; }

  void OnFirstRun() override;
  void OnFrame() override;

 private:
  // Starts a load: flags set, time scale 1, onStartLoad, then the routine.
  void BeginLoad(Routine routine, bool lowPriority);
  void SetProgress(float value);
  void SetLoading(bool value);
  // Ends a load that could not start, so that later requests are not refused for ever.
  void AbandonLoad();

  struct State {
    float targetProgress = 0.0f;
    float progress = 0.0f;
    bool isLoading = false;
    std::shared_ptr<AsyncOperation> operation;
  };
  RunState<State> state_;
};

}  // namespace yg
