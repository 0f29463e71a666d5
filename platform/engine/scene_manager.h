#pragma once
// Loading and unloading scenes from the build list, single or additive.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene.h"

namespace yg {

enum class LoadSceneMode { Single = 0, Additive = 1 };

// Lowest to highest background loading priority.
enum class LoadPriority { Low = 0, BelowNormal = 1, Normal = 2, High = 3 };

// An asynchronous scene load or unload. Progress runs to 0.9 while the scene
// loads and stays there while activation is held back; activation takes it to 1 and done.
class AsyncOperation {
 public:
  float Progress() const { return progress_; }
  bool IsDone() const { return done_; }
  // When false, the loaded scene waits at 0.9 until it is set again.
  bool allowSceneActivation = true;
  int priority = 0;
  // The scene once activated (loads) or the scene being unloaded.
  Scene* GetScene() const { return scene_; }

 private:
  friend class SceneManager;
  enum class Kind { Load, Unload } kind_ = Kind::Load;
  LoadSceneMode mode_ = LoadSceneMode::Single;
  int buildIndex_ = -1;
  int framesLeft_ = 0;
  int framesTotal_ = 1;
  float progress_ = 0;
  bool done_ = false;
  Scene* scene_ = nullptr;
};

class SceneManager {
 public:
  explicit SceneManager(Engine& engine);
  ~SceneManager();
  SceneManager(const SceneManager&) = delete;
  SceneManager& operator=(const SceneManager&) = delete;

  // Adds a scene to the build list; returns its build index.
  int AddToBuild(std::string name, SceneBuilder builder);
  int BuildCount() const { return static_cast<int>(build_.size()); }
  // Build index of a scene name, or -1.
  int BuildIndexOf(std::string_view name) const;
  const std::string& BuildName(int index) const { return build_.at(index).name; }

  // Frames a load takes before it reaches 0.9 (default 1).
  void SetLoadFrames(int frames) { loadFrames_ = frames < 1 ? 1 : frames; }

  // Starts loading a scene of the build list; nullptr (and an error logged) when unknown.
  std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Loads a scene without holding it back: it is in place at the start of the next frame.
  void LoadScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
  void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
  // Starts unloading a loaded scene by name (the first loaded of that name); nullptr when none.
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(std::string_view name);
  std::shared_ptr<AsyncOperation> UnloadSceneAsync(Scene& scene);

  // A scene built in code outside the build list, live at once (tests, tools).
  Scene& CreateScene(std::string name);

  Scene* ActiveScene() const { return active_; }
  void SetActiveScene(Scene& scene) { active_ = &scene; }
  int SceneCount() const { return static_cast<int>(scenes_.size()); }
  Scene& GetSceneAt(int index) const { return *scenes_.at(index); }
  Scene* GetSceneByName(std::string_view name) const;
  // The scene of objects kept across loads; never unloaded, not counted among the loaded scenes.
  Scene& PersistentScene() { return *persistent_; }
  // Called with a scene's name as a load activates it, before its objects are built (a tool's
  // hook: content reloads, safe points); none by default.
  std::function<void(const std::string& scene)> beforeActivate;
  // Moves a root object to the persistent scene (an object under a parent moves its root).
  void KeepAcrossLoads(SceneObject& object);

  LoadPriority backgroundLoadingPriority = LoadPriority::Normal;
  // Called with each scene as it is activated, just before its objects are built and enabled
  // (so before anything of it runs). Returns an id for RemoveActivationListener.
  int AddActivationListener(std::function<void(Scene&)> listener);
  void RemoveActivationListener(int id);

  // Advances pending operations; called by the engine at the start of each frame.
  void Update();
  // Destroys every scene, the persistent one last (engine shutdown).
  void UnloadAll();

 private:
  struct BuildEntry {
    std::string name;
    SceneBuilder builder;
  };
  void Activate(AsyncOperation& op);
  void Unload(Scene& scene);

  Engine& engine_;
  std::vector<BuildEntry> build_;
  std::vector<std::unique_ptr<Scene>> scenes_;
  std::unique_ptr<Scene> persistent_;
  std::vector<std::shared_ptr<AsyncOperation>> pending_;
  Scene* active_ = nullptr;
  int loadFrames_ = 1;
  std::vector<std::pair<int, std::function<void(Scene&)>>> activationListeners_;
  int nextListener_ = 1;
};

}  // namespace yg
