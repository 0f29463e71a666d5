#pragma once
// Scenes: named trees of scene objects, loaded and unloaded by the scene manager.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/scene_object.h"

namespace yg {

class Scene {
 public:
  Scene(Engine& engine, std::string name, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& Name() const { return name_; }
  // Index in the build list, or -1 for scenes outside it.
  int BuildIndex() const { return buildIndex_; }
  // A live scene runs lifecycle moments; a scene being built does not yet.
  bool IsLive() const { return live_; }
  bool IsLoaded() const { return loaded_; }
  Engine& GetEngine() const { return engine_; }

  // Creates a root object.
  SceneObject& CreateObject(std::string name);
  // Adds a detached tree as the last root; its moments run at once when the scene is live.
  SceneObject& AddRoot(std::unique_ptr<SceneObject> root);
  const std::vector<std::unique_ptr<SceneObject>>& Roots() const { return roots_; }
  // Object by path from a root, such as "Level/Room/Path1".
  SceneObject* Find(std::string_view path) const;
  // Every object in the scene carrying `tag`, in hierarchy order (inactive ones included).
  void FindWithTag(std::string_view tag, std::vector<SceneObject*>& out) const;

 private:
  friend class Engine;
  friend class SceneManager;
  friend class SceneObject;
  Engine& engine_;
  std::string name_;
  int buildIndex_;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  bool live_ = false;
  bool loaded_ = true;
};

// Builds a scene's content; registered in the build list under the scene's name.
using SceneBuilder = std::function<void(Scene&)>;

}  // namespace yg
