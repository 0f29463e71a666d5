#pragma once
// Scene objects: named nodes of a scene's tree that own their components and children.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/engine/transform.h"

namespace yg {

class Scene;

class SceneObject : public Object {
 public:
  // Created through Scene::CreateObject, SceneObject::CreateChild or Engine::Instantiate.
  SceneObject(Engine& engine, std::string name);
  ~SceneObject() override;
  std::string_view KindName() const override { return "SceneObject"; }
  const std::string& Name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  Engine& GetEngine() const { return engine_; }
  // The scene this object belongs to (the one of its root).
  Scene* GetScene() const;
  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  // Layer 0..31; other values are refused with an error.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  // Tag set.
  bool HasTag(std::string_view tag) const;
  void AddTag(std::string tag);
  void RemoveTag(std::string_view tag);
  const std::vector<std::string>& Tags() const { return tags_; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  // Activating runs the created/enabled moments of the subtree; deactivating the disabled ones
  // and stops the routines of its components.
  void SetActive(bool active);
  // True once Destroy was called on it or an ancestor (it is freed at the end of the frame).
  bool IsDestroying() const { return destroying_; }

  // Hierarchy.
  SceneObject* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  // Makes room for `count` children, so that objects passed back and forth between parents
  // (an enemy going to its attack spot and home again) move without allocating.
  void ReserveChildren(size_t count) { children_.reserve(count); }
  SceneObject& Child(size_t index) const { return *children_[index]; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return children_; }
  // Creates a child at the end of the children, at the parent's placement.
  SceneObject& CreateChild(std::string name);
  // Adds a detached tree as the last child; its moments run at once when this object is live.
  SceneObject& AddChild(std::unique_ptr<SceneObject> child);
  // Moves this object under `parent` (nullptr: to the root of its scene). With
  // `worldPositionStays` the world placement is kept, otherwise the local one.
  void SetParent(SceneObject* parent, bool worldPositionStays = true);
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  // Descendant by a path of names such as "Room/Path1/Node2"; nullptr when missing.
  SceneObject* Find(std::string_view path) const;
  bool IsChildOf(const SceneObject& ancestor) const;

  // Components.
  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component), KindOf<T>());
    return ref;
  }
  // Attaches a component built elsewhere (a loader or a clone) with its kind.
  Component& Attach(std::unique_ptr<Component> component, const ComponentKind& kind);
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  template <typename T>
  T* GetComponent() const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = ComponentCast<T>(*c)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponents(std::vector<T*>& out) const {
    for (const auto& c : components_)
      if (!c->destroyed_)
        if (auto* t = ComponentCast<T>(*c)) out.push_back(t);
  }
  // First T on this object or an active descendant, in hierarchy order.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* t = GetComponent<T>()) return t;
    for (const auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <typename T>
  void GetComponentsInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_) return;
    GetComponents(out);
    for (const auto& child : children_) child->GetComponentsInChildren(out, includeInactive);
  }
  // First T on this object or its nearest ancestor that has one.
  template <typename T>
  T* GetComponentInParent() const {
    for (const SceneObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  friend class SceneManager;
  std::unique_ptr<SceneObject> DetachFromOwner();
  void AdoptChild(std::unique_ptr<SceneObject> child, size_t index);
  void UpdateActiveInHierarchy(bool parentActive);
  std::vector<std::unique_ptr<SceneObject>>& Siblings() const;

  std::string name_;
  Engine& engine_;
  Transform transform_;
  Scene* scene_ = nullptr;       // owning scene when a root
  SceneObject* parent_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::string> tags_;
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
};

template <typename T>
T* Component::GetComponent() const {
  return owner_ ? owner_->GetComponent<T>() : nullptr;
}

}  // namespace yg
