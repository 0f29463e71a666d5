/*
 * Turns load and unload requests into queued operations and carries them out when Update runs, so
 * a request by itself never changes the set of scenes. Update passes a ready load to Activate,
 * which for a Single load first clears the old scenes through Unload, then has the engine build
 * the new one. The active scene and the pending operations hold raw scene pointers, so Unload
 * resets both. The persistent scene is kept outside the scene list and so survives Single loads.
 */
#include "platform/engine/scene_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace yg {

SceneManager::SceneManager(Engine& engine) : engine_(engine) {
  persistent_ = std::make_unique<Scene>(engine, "DontDestroyOnLoad", -1);
  persistent_->live_ = true;
  // The engine starts with one empty scene so that objects can be created at once.
  active_ = &CreateScene("Untitled");
}

SceneManager::~SceneManager() = default;

int SceneManager::AddToBuild(std::string name, SceneBuilder builder) {
  build_.push_back({std::move(name), std::move(builder)});
  return static_cast<int>(build_.size()) - 1;
}

// When a name was added twice the first entry wins; the later one can be reached only by its
// index.
int SceneManager::BuildIndexOf(std::string_view name) const {
  for (size_t i = 0; i < build_.size(); ++i)
    if (build_[i].name == name) return static_cast<int>(i);
  return -1;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
  const int index = BuildIndexOf(name);
  if (index < 0) {
    engine_.Log().Error(fmt::format("Scene '{}' couldn't be loaded because it is not in the build list", name));
    return nullptr;
  }
  return LoadSceneAsync(index, mode);
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
  if (buildIndex < 0 || buildIndex >= BuildCount()) {
    engine_.Log().Error(fmt::format("Scene with build index {} couldn't be loaded because it is not in the build list",
                                    buildIndex));
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Load;
  op->mode_ = mode;
  op->buildIndex_ = buildIndex;
  // loadFrames_ is kept at 1 or more, so the progress division in Update never divides by zero. A
  // later SetLoadFrames does not affect this load.
  op->framesLeft_ = op->framesTotal_ = loadFrames_;
  pending_.push_back(op);
  return op;
}

// The returned operation is dropped, but pending_ keeps it alive and activation is allowed by
// default.
void SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) { LoadSceneAsync(name, mode); }

void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { LoadSceneAsync(buildIndex, mode); }

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(std::string_view name) {
  Scene* scene = GetSceneByName(name);
  if (!scene) {
    engine_.Log().Error(fmt::format("Scene '{}' couldn't be unloaded because it is not loaded", name));
    return nullptr;
  }
  return UnloadSceneAsync(*scene);
}

std::shared_ptr<AsyncOperation> SceneManager::UnloadSceneAsync(Scene& scene) {
  auto op = std::make_shared<AsyncOperation>();
  op->kind_ = AsyncOperation::Kind::Unload;
  op->scene_ = &scene;
  op->buildIndex_ = scene.BuildIndex();
  pending_.push_back(op);
  return op;
}

Scene& SceneManager::CreateScene(std::string name) {
  scenes_.push_back(std::make_unique<Scene>(engine_, std::move(name), -1));
  scenes_.back()->live_ = true;
  return *scenes_.back();
}

Scene* SceneManager::GetSceneByName(std::string_view name) const {
  for (const auto& scene : scenes_)
    if (scene->Name() == name && scene->loaded_) return scene.get();
  return nullptr;
}

void SceneManager::KeepAcrossLoads(SceneObject& object) {
  SceneObject* root = &object;
  while (root->Parent()) root = root->Parent();
  if (root->GetScene() == persistent_.get()) return;
  std::unique_ptr<SceneObject> owned = root->DetachFromOwner();
  if (!owned) return;
  // Only a root carries scene_, and its descendants take theirs from the root, so this one
  // assignment moves the whole tree.
  owned->scene_ = persistent_.get();
  persistent_->roots_.push_back(std::move(owned));
}

void SceneManager::Update() {
  // Operations run in request order; one that waits for activation holds back
  // the loads behind it, as a background loader does.
  size_t i = 0;
  while (i < pending_.size()) {
    // Holds its own reference, since a load is erased from pending_ before Activate uses it.
    std::shared_ptr<AsyncOperation> op = pending_[i];
    if (op->kind_ == AsyncOperation::Kind::Unload) {
      // A Single load ahead in the queue may already have removed the scene; the unload then still
      // ends as done.
      auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == op->scene_; });
      if (it != scenes_.end()) Unload(**it);
      op->scene_ = nullptr;
      op->progress_ = 1;
      op->done_ = true;
      pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
      continue;
    }
    if (op->framesLeft_ > 0) {
      --op->framesLeft_;
      // With 3 load frames, progress reads 0.3, 0.6 and 0.9 on successive updates.
      op->progress_ = 0.9f * static_cast<float>(op->framesTotal_ - op->framesLeft_) / static_cast<float>(op->framesTotal_);
    }
    // Unloads queued behind an unfinished or held load wait too. Since i stays 0, the operation
    // after an activated load is handled in the same call.
    if (op->framesLeft_ > 0 || !op->allowSceneActivation) break;
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    Activate(*op);
  }
}

void SceneManager::Activate(AsyncOperation& op) {
  const BuildEntry& entry = build_[op.buildIndex_];
  if (beforeActivate) beforeActivate(entry.name);
  if (op.mode_ == LoadSceneMode::Single) {
    while (!scenes_.empty()) Unload(*scenes_.front());
  }
  scenes_.push_back(std::make_unique<Scene>(engine_, entry.name, op.buildIndex_));
  Scene& scene = *scenes_.back();
  // An additive load becomes active only when no scene is, as after the last one was unloaded.
  if (op.mode_ == LoadSceneMode::Single || !active_) active_ = &scene;
  // A copy: a listener may add or remove listeners.
  const auto listeners = activationListeners_;
  for (const auto& item : listeners) {
    // Named apart from the pair: a lambda may not capture a structured binding before clang 16.
    const auto& listener = item.second;
    if (scene.IsLoaded()) engine_.Guard(nullptr, "a scene activation listener", [&] { listener(scene); });
  }
  engine_.BuildAndActivate(scene, entry.builder);
  op.scene_ = &scene;
  op.progress_ = 1;
  op.done_ = true;
}

int SceneManager::AddActivationListener(std::function<void(Scene&)> listener) {
  activationListeners_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void SceneManager::RemoveActivationListener(int id) {
  std::erase_if(activationListeners_, [id](const auto& entry) { return entry.first == id; });
}

void SceneManager::Unload(Scene& scene) {
  // Cleared first so that GetSceneByName stops finding the scene while its content is being
  // destroyed.
  scene.loaded_ = false;
  engine_.DestroySceneContent(scene);
  auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
  // Moving ownership to a local keeps the scene valid for the comparisons below; it is freed on
  // return, after active_ and the pending operations have let go of it.
  std::unique_ptr<Scene> owned = std::move(*it);
  scenes_.erase(it);
  if (active_ == &scene) active_ = scenes_.empty() ? nullptr : scenes_.front().get();
  for (auto& op : pending_)
    if (op->scene_ == &scene) op->scene_ = nullptr;
}

void SceneManager::UnloadAll() {
  // Operations dropped here stay not done for anyone still holding them.
  pending_.clear();
  while (!scenes_.empty()) Unload(*scenes_.front());
  engine_.DestroySceneContent(*persistent_);
}

}  // namespace yg
