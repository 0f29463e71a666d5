#pragma once
// Templates: reusable object trees authored as content, instantiated by spawners.

#include <memory>

#include "platform/engine/data_asset.h"
#include "platform/engine/scene_object.h"

namespace yg {

// Owns a detached object tree that runs no moment; Engine::Instantiate copies it into a scene.
class Template : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "Template"; }

  // The tree's root, or nullptr before it is built.
  SceneObject* Root() const { return root_.get(); }
  void SetRoot(std::unique_ptr<SceneObject> root) { root_ = std::move(root); }

 private:
  std::unique_ptr<SceneObject> root_;
};

}  // namespace yg
