/*
 * Keeps the object tree consistent while nodes are created, moved, switched on or off and
 * searched. An attached node is owned by one list, either its parent's children or its scene's
 * roots, and only a root stores the scene pointer. Moves detach the node first and then adopt it
 * or add it to the roots, which marks its world placement stale and recomputes the cached active
 * flags. The engine hears of activation only after those flags are settled, and only for a live
 * scene.
 */
#include "platform/engine/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/engine/engine.h"

namespace yg {

SceneObject::SceneObject(Engine& engine, std::string name) : name_(std::move(name)), engine_(engine), transform_(*this) {
  // Most objects carry a component or two: their room comes with the object, so that a
  // component is not followed in memory by the list that holds it.
  components_.reserve(2);
}

SceneObject::~SceneObject() {
  // Children and components go first so that their handles read as none
  // while this object is still being torn down.
  children_.clear();
  components_.clear();
}

Scene* SceneObject::GetScene() const {
  const SceneObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->scene_;
}

void SceneObject::SetLayer(int layer) {
  if (layer < 0 || layer > 31) {
    engine_.Log().Error(fmt::format("A layer must be between 0 and 31, got {}", layer), this);
    return;
  }
  layer_ = layer;
}

bool SceneObject::HasTag(std::string_view tag) const {
  return std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

void SceneObject::AddTag(std::string tag) {
  if (!HasTag(tag)) tags_.push_back(std::move(tag));
}

void SceneObject::RemoveTag(std::string_view tag) {
  std::erase_if(tags_, [&](const std::string& t) { return t == tag; });
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : true;
  const bool was = activeInHierarchy_;
  UpdateActiveInHierarchy(parentActive);
  // An inactive parent masks the change: activeSelf_ is stored, but nothing flips in the hierarchy
  // and the engine is not told.
  if (was == activeInHierarchy_) return;
  Scene* scene = GetScene();
  if (!scene || !scene->IsLive()) return;
  if (activeInHierarchy_) engine_.HierarchyActivated(*this);
  else engine_.HierarchyDeactivated(*this);
}

// A child switched off itself stays inactive when its parent comes on, because its own activeSelf_
// is combined again at each level.
void SceneObject::UpdateActiveInHierarchy(bool parentActive) {
  activeInHierarchy_ = parentActive && activeSelf_;
  for (auto& child : children_) child->UpdateActiveInHierarchy(activeInHierarchy_);
}

SceneObject& SceneObject::CreateChild(std::string name) {
  auto child = std::make_unique<SceneObject>(engine_, std::move(name));
  child->SetInstanceId(engine_.NextObjectId());
  SceneObject& ref = *child;
  AdoptChild(std::move(child), children_.size());
  return ref;
}

SceneObject& SceneObject::AddChild(std::unique_ptr<SceneObject> child) {
  SceneObject& ref = *child;
  AdoptChild(std::move(child), children_.size());
  Scene* scene = GetScene();
  if (ref.ActiveInHierarchy() && scene && scene->IsLive()) engine_.HierarchyActivated(ref);
  return ref;
}

// Clears scene_ because a former root now finds its scene through the parent. An index past the
// end appends.
void SceneObject::AdoptChild(std::unique_ptr<SceneObject> child, size_t index) {
  child->parent_ = this;
  child->transform_.ParentChanged();
  child->scene_ = nullptr;
  child->UpdateActiveInHierarchy(activeInHierarchy_);
  index = std::min(index, children_.size());
  children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(child));
}

// Needs a parent or a scene, since without a parent scene_ is dereferenced; callers test for that
// first.
std::vector<std::unique_ptr<SceneObject>>& SceneObject::Siblings() const {
  if (parent_) return parent_->children_;
  return scene_->roots_;
}

int SceneObject::SiblingIndex() const {
  if (!parent_ && !scene_) return 0;
  const auto& siblings = Siblings();
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return static_cast<int>(i);
  return 0;
}

void SceneObject::SetSiblingIndex(int index) {
  if (!parent_ && !scene_) return;
  auto& siblings = Siblings();
  const int from = SiblingIndex();
  // The index is the place in the finished list, as the object is taken out before it is inserted.
  // Moving A to 2 in A B C D leaves B C D, then gives B C A D.
  const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
  if (from == to) return;
  auto self = std::move(siblings[from]);
  siblings.erase(siblings.begin() + from);
  siblings.insert(siblings.begin() + to, std::move(self));
}

// Hands ownership to the caller, who must keep the result alive: dropping it destroys this object.
// Gives nullptr when no list owns it.
std::unique_ptr<SceneObject> SceneObject::DetachFromOwner() {
  if (!parent_ && !scene_) return nullptr;
  auto& siblings = Siblings();
  auto it = std::find_if(siblings.begin(), siblings.end(), [&](const auto& p) { return p.get() == this; });
  std::unique_ptr<SceneObject> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  scene_ = nullptr;
  transform_.ParentChanged();
  return self;
}

bool SceneObject::IsChildOf(const SceneObject& ancestor) const {
  for (const SceneObject* o = parent_; o; o = o->parent_)
    if (o == &ancestor) return true;
  return false;
}

void SceneObject::SetParent(SceneObject* parent, bool worldPositionStays) {
  if (parent == parent_ && (parent || scene_)) return;
  // A cycle would cut the subtree off from its scene and make the upward walks endless.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    engine_.Log().Error("Cannot make an object a child of itself or of its own descendant", this);
    return;
  }
  // Read before detaching, because world values derive from the old parent and detaching clears a
  // root's scene pointer.
  const Vector3 position = transform_.Position();
  const Quaternion rotation = transform_.Rotation();
  const Vector3 scale = transform_.LossyScale();
  Scene* scene = GetScene();
  const bool wasActive = activeInHierarchy_;
  std::unique_ptr<SceneObject> self = DetachFromOwner();
  engine_.NoteLayoutChange();  // the world placement of the subtree may change
  if (parent) {
    parent->AdoptChild(std::move(self), parent->children_.size());
  } else {
    scene_ = scene;
    UpdateActiveInHierarchy(true);
    if (scene) scene->roots_.push_back(std::move(self));
  }
  if (worldPositionStays) {
    transform_.SetPosition(position);
    transform_.SetRotation(rotation);
    const Vector3 parentScale = parent ? parent->transform_.LossyScale() : Vector3::one;
    // Divides out the new parent's scale: a world scale of 6 under a parent of 2 needs a local 3.
    // An axis where the parent is 0 keeps the world value.
    auto divide = [](float a, float b) { return b == 0 ? a : a / b; };
    transform_.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                              divide(scale.z, parentScale.z)});
  }
  Scene* now = GetScene();
  if (wasActive == activeInHierarchy_ || !now || !now->IsLive()) return;
  if (activeInHierarchy_) engine_.HierarchyActivated(*this);
  else engine_.HierarchyDeactivated(*this);
}

// Takes one name per level, so "Room/Path1" looks for Room, then for Path1 below it. Among
// children sharing a name only the first is followed, with no return to the others. An empty path
// gives this object.
SceneObject* SceneObject::Find(std::string_view path) const {
  const SceneObject* current = this;
  while (!path.empty() && current) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    const SceneObject* next = nullptr;
    for (const auto& child : current->children_)
      if (child->Name() == name) {
        next = child.get();
        break;
      }
    current = next;
  }
  return const_cast<SceneObject*>(current);
}

// Owner, engine, kind and id are filled in before ComponentAttached runs, so the engine receives a
// complete component.
Component& SceneObject::Attach(std::unique_ptr<Component> component, const ComponentKind& kind) {
  component->owner_ = this;
  component->engine_ = &engine_;
  component->kind_ = &kind;
  component->SetInstanceId(engine_.NextObjectId());
  Component& ref = *component;
  components_.push_back(std::move(component));
  engine_.ComponentAttached(ref);
  return ref;
}

}  // namespace yg
