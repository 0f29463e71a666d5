/*
 * Keeps a scene's root objects and finds objects under them by path or tag. Roots are owned here,
 * and references handed out stay valid when the list grows because each object has its own
 * allocation.
 */
#include "platform/engine/scene.h"

#include "platform/engine/engine.h"

namespace yg {

Scene::Scene(Engine& engine, std::string name, int buildIndex)
    : engine_(engine), name_(std::move(name)), buildIndex_(buildIndex) {}

Scene::~Scene() = default;

SceneObject& Scene::CreateObject(std::string name) {
  auto object = std::make_unique<SceneObject>(engine_, std::move(name));
  object->scene_ = this;
  object->SetInstanceId(engine_.NextObjectId());
  SceneObject& ref = *object;
  roots_.push_back(std::move(object));
  return ref;
}

SceneObject& Scene::AddRoot(std::unique_ptr<SceneObject> root) {
  SceneObject& ref = *root;
  root->parent_ = nullptr;
  root->GetTransform().ParentChanged();
  root->scene_ = this;
  root->UpdateActiveInHierarchy(true);
  // The tree joins the roots before its activation is announced, so moments that run from that
  // call already find it in the scene.
  roots_.push_back(std::move(root));
  if (live_ && ref.ActiveInHierarchy()) engine_.HierarchyActivated(ref);
  return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
  // "Level/Room/Path1" splits at 5 into "Level" and "Room/Path1". The first root with the head's
  // name decides the result, so a later root of the same name is not searched.
  const size_t slash = path.find('/');
  const std::string_view head = path.substr(0, slash);
  for (const auto& root : roots_)
    if (root->Name() == head)
      return slash == std::string_view::npos ? root.get() : root->Find(path.substr(slash + 1));
  return nullptr;
}

static void CollectTagged(const SceneObject& object, std::string_view tag, std::vector<SceneObject*>& out) {
  if (object.HasTag(tag)) out.push_back(const_cast<SceneObject*>(&object));
  for (const auto& child : object.Children()) CollectTagged(*child, tag, out);
}

void Scene::FindWithTag(std::string_view tag, std::vector<SceneObject*>& out) const {
  for (const auto& root : roots_) CollectTagged(*root, tag, out);
}

}  // namespace yg
