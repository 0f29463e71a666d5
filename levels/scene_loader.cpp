#include "levels/scene_loader.h"

#include "platform/engine/engine.h"
#include "platform/feedback/time_scale_service.h"
#include "platform/math/mathf.h"
#include "platform/reflect.h"

namespace yg {

namespace {
// The engine reports this progress once a held-back scene is ready to activate.
constexpr float kReadyProgress = 0.9f;
// The bar speed of a loader without an action: SceneFieldAction's default.
constexpr float kDefaultProgressSpeed = 0.3f;
}  // namespace

float SceneLoader::ProgressSpeed() const {
  const SceneFieldAction* a = action.Get();
  return a ? a->ProgressSpeed() : kDefaultProgressSpeed;
}

const SceneReference& SceneLoader::SceneField() const {
  static const SceneReference none;
  const SceneFieldAction* a = action.Get();
  return a ? a->SceneField() : none;
}

void SceneLoader::OnFirstRun() {
  // A load asked for before this first run (by a component that ran first) keeps going.
  if (state_->isLoading) return;
  state_->targetProgress = 0.0f;
  SetProgress(0.0f);
  state_->isLoading = false;
  SetLoading(false);
}

void SceneLoader::OnFrame() {
  if (!state_->isLoading) return;
  const float step = ProgressSpeed() * GetEngine().GetTime().unscaledDeltaTime;
  SetProgress(MoveTowards(state_->progress, state_->targetProgress, step));
}

void SceneLoader::SetProgress(float value) {
  state_->progress = value;
  if (SharedValue<float>* shared = progress.Get()) shared->SetValue(value);
}

void SceneLoader::SetLoading(bool value) {
  if (SharedValue<bool>* shared = loading.Get()) shared->SetValue(value);
}

void SceneLoader::BeginLoad(Routine routine, bool lowPriority) {
  state_->isLoading = true;
  SetLoading(true);
  GetEngine().TimeScale().Reset();
  if (lowPriority) GetEngine().Scenes().backgroundLoadingPriority = LoadPriority::Low;
  onStartLoad.Invoke();
  // An inactive loader cannot run the load (the engine reports it); do not stay loading for ever.
  if (!StartRoutine(std::move(routine))) AbandonLoad();
}

void SceneLoader::AbandonLoad() {
  state_->isLoading = false;
  SetLoading(false);
}

void SceneLoader::LoadSceneAsync() {
  if (state_->isLoading) return;
  BeginLoad(Loading(loadSceneMode), false);
}

void SceneLoader::AutoLoad() { LoadSceneAsync(); }

void SceneLoader::LoadSceneAsync(const std::string& sceneName) {
  if (state_->isLoading) return;
  BeginLoad(Loading(sceneName, LoadSceneMode::Additive), true);
}

Routine SceneLoader::Loading(LoadSceneMode mode) {
  std::string name;
  if (currentScene) {
    if (const Scene* own = Owner().GetScene()) name = own->Name();
  } else if (const SceneFieldAction* a = action.Get()) {
    name = a->SceneField().name;
  } else {
    LogError("SceneLoader has no action naming the scene to load");
    AbandonLoad();
    co_return;
  }
  // Wait inside the other form, so that both share one body.
  co_await WaitForRoutine(StartRoutine(Loading(std::move(name), mode)));
}

Routine SceneLoader::Loading(std::string scene, LoadSceneMode mode) {
  state_->operation = GetEngine().Scenes().LoadSceneAsync(scene, mode);
  // An unknown scene has been reported by the scene manager; give up this load.
  if (!state_->operation) {
    AbandonLoad();
    co_return;
  }
  const std::shared_ptr<AsyncOperation> op = state_->operation;
  op->allowSceneActivation = false;
  while (op->Progress() < kReadyProgress) {
    state_->targetProgress = op->Progress();
    co_await NextFrame{};
  }
  state_->targetProgress = 1.0f;
  while (state_->progress != 1.0f) co_await NextFrame{};
  state_->isLoading = false;
  SetLoading(false);
  onFinishLoad.Invoke();
  co_await NextFrame{};
  op->allowSceneActivation = true;
  co_await NextFrame{};
}

void SceneLoader::LoadLevel(const std::string& sceneToLoad, const std::string& sceneToUnload) {
  StartRoutine(LoadRunLevel(sceneToLoad, sceneToUnload));
}

Routine SceneLoader::LoadRunLevel(std::string sceneToLoad, std::string sceneToUnload) {
  co_await WaitForRoutine(StartRoutine(Unload(std::move(sceneToUnload))));
  LoadSceneAsync(sceneToLoad);
}

Routine SceneLoader::Unload(std::string sceneToUnload) {
  if (sceneToUnload != "") {
    GetEngine().Scenes().UnloadSceneAsync(sceneToUnload);
    // Baked light maps and unused assets need no release in this engine.
  }
  co_await NextFrame{};
}

void SceneLoader::Describe(KindBuilder<SceneLoader>& k) {
  k.Field("currentScene", &SceneLoader::currentScene);
  k.Field("action", &SceneLoader::action);
  k.Field("loading", &SceneLoader::loading);
  k.Field("progress", &SceneLoader::progress);
  k.Field("loadSceneMode", &SceneLoader::loadSceneMode);
  k.Field("onStartLoad", &SceneLoader::onStartLoad);
  k.Field("onFinishLoad", &SceneLoader::onFinishLoad);
  k.Op("LoadSceneAsync", static_cast<void (SceneLoader::*)()>(&SceneLoader::LoadSceneAsync));
  k.Op("LoadSceneAsync", static_cast<void (SceneLoader::*)(const std::string&)>(&SceneLoader::LoadSceneAsync));
  k.Op("AutoLoad", &SceneLoader::AutoLoad);
  k.Call<std::string>("Unload", [](SceneLoader& s, const std::string& scene) { s.StartRoutine(s.Unload(scene)); });
}

}  // namespace yg
