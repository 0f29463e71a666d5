#pragma once
// Components: the behaviour attached to scene objects.
//
// Lifecycle moments, in the order a component meets them:
//   OnCreated      once, when its object is first active in a live scene
//   OnEnabled      each time it becomes enabled and active in hierarchy
//   OnFirstRun     once, before its first frame, only while enabled
//   OnFixedStep    every fixed physics step       } while enabled and active,
//   OnFrame        every frame                     } by execution order,
//   OnLateFrame    every frame after the updates   } then creation order
//   OnDisabled     each time it stops being enabled and active
//   OnDestroyed    once, when it or its object is destroyed (if it was created)
// plus OnApplicationPause / OnApplicationQuit and the physics contact moments.
// A component that does not override a per-step moment costs nothing in it.

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/engine/component_pool.h"
#include "platform/engine/routine.h"
#include "platform/object/object.h"

namespace yg {

class Engine;
class Logger;
class SceneObject;
class Transform;
class Collider;
struct Collision;
class Component;
class TypeRegistry;

// Maps objects of an original tree to their copies while a template is instantiated.
class ReferenceMap {
 public:
  virtual ~ReferenceMap() = default;
  // The copy of `original`, or `original` itself when it lies outside the copied tree.
  virtual Object* Map(Object* original) const = 0;
  // The registry that describes the copied kinds, when there is one.
  virtual const TypeRegistry* Types() const { return nullptr; }
  template <typename T>
  void Remap(Ref<T>& ref) const {
    if (T* target = ref.Get()) ref = static_cast<T*>(Map(target));
  }
};

// Per-step moments a kind overrides, as bit flags.
enum MomentFlags : uint32_t {
  kMomentNone = 0,
  kMomentFrame = 1u << 0,
  kMomentFixedStep = 1u << 1,
  kMomentLateFrame = 1u << 2,
};

// What the engine knows of a component kind, computed once per C++ type.
struct ComponentKind {
  std::string name;
  uint32_t moments;
  int executionOrder;
  std::unique_ptr<Component> (*clone)(const Component&);
  // Memo of the type queries made on components of this kind, indexed by the queried type's
  // slot (see detail::CastSlotOf): the offset from the component to that base, kNotA, or
  // kUnknown before the first query. Looking components up by type is on every frame's path
  // (bodies of colliders, movers of a battle, the elements of a canvas); a failed dynamic_cast
  // compares type names, so each (kind, type) answer is computed once and then read directly.
  static constexpr std::ptrdiff_t kNotA = PTRDIFF_MIN;
  static constexpr std::ptrdiff_t kUnknown = PTRDIFF_MIN + 1;
  mutable std::vector<std::ptrdiff_t> casts;
  // The kind's own per-step moments (null for the moments it does not override). Each calls
  // its moment on the components at items[i..end), one run of a per-step list that are all of
  // this kind, in one loop with the moment inlined, and leaves `i` at the component whose
  // moment threw. A place reads null once its component has left during the walk (`holes`
  // counts them); only from then on are places tested.
  using MomentCall = void (*)(Component* const* items, size_t& i, size_t end, const size_t& holes);
  MomentCall frame = nullptr;
  MomentCall fixedStep = nullptr;
  MomentCall lateFrame = nullptr;
};

// `component` as a T (a base of its kind or an interface it implements), or nullptr.
template <typename T>
T* ComponentCast(Component& component);

namespace detail {
// A small number of its own for each type components are looked up by, handed out in the
// order of first use (a process-wide counter, as type_info itself is process-wide).
uint32_t NextCastSlot();
template <typename T>
uint32_t CastSlotOf() {
  static const uint32_t slot = NextCastSlot();
  return slot;
}
}  // namespace detail

class Component : public Object {
 public:
  Component() = default;
  // Copies the authored state; the copy is detached, enabled as the original.
  Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
  ~Component() override;

  // Components live in the component pool, side by side (see ComponentPool).
  static void* operator new(std::size_t size) { return ComponentPool::Allocate(size); }
  static void operator delete(void* place, std::size_t size) noexcept { ComponentPool::Free(place, size); }

  SceneObject& Owner() const { return *owner_; }
  // The name of the owning scene object.
  const std::string& Name() const override;
  Transform& GetTransform() const;
  Engine& GetEngine() const { return *engine_; }
  const ComponentKind& Kind() const { return *kind_; }
  // The kind, or nullptr while the component is not attached to an object.
  const ComponentKind* KindIfAttached() const { return kind_; }
  std::string_view KindName() const override { return kind_ ? std::string_view(kind_->name) : std::string_view("Component"); }

  // The authored enabled flag.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // Enabled and its object active in hierarchy, as seen by the moments.
  bool IsActiveAndEnabled() const { return live_; }
  bool HasRunFirst() const { return started_; }

  // Starts a routine owned by this component; runs it to its first wait. Needs an active object.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

  // Sibling components of the owner.
  template <typename T>
  T* GetComponent() const;

  // Writes to the engine log with this component's object as context.
  void LogInfo(std::string_view message) const;
  void LogWarning(std::string_view message) const;
  void LogError(std::string_view message) const;

  // Lifecycle moments, called by the engine only.
  virtual void OnCreated() {}
  virtual void OnEnabled() {}
  virtual void OnFirstRun() {}
  virtual void OnFixedStep() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnDisabled() {}
  virtual void OnDestroyed() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationQuit() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}

  // Points references into the original tree at the copies after instantiation.
  virtual void RemapReferences(const ReferenceMap& /*map*/) {}

 private:
  friend class Engine;
  friend class SceneObject;
  SceneObject* owner_ = nullptr;
  const ComponentKind* kind_ = nullptr;
  bool enabled_ = true;
  bool created_ = false;
  bool live_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool firstRunQueued_ = false;
  // Cached from the owner: the per-frame path reads time through it. Last, so that it shares
  // a cache line with the first fields of the derived kind, which a moment reads beside it.
  Engine* engine_ = nullptr;
};

namespace detail {
template <typename T>
constexpr int ExecutionOrderOf() {
  if constexpr (requires { T::kExecutionOrder; }) return T::kExecutionOrder;
  else return 0;
}
// The type's name without namespaces, for kinds that do not declare one.
std::string ShortTypeName(const std::type_info& type);
// The same from a mangled type name.
std::string ShortTypeName(const char* mangledName);
template <typename T>
std::string KindNameOf() {
  if constexpr (requires { T::kKindName; }) return std::string(T::kKindName);
  else return ShortTypeName(typeid(T));
}
template <typename T>
constexpr uint32_t MomentsOf() {
  uint32_t m = kMomentNone;
  if constexpr (!std::is_same_v<decltype(&T::OnFrame), void (Component::*)()>) m |= kMomentFrame;
  if constexpr (!std::is_same_v<decltype(&T::OnFixedStep), void (Component::*)()>) m |= kMomentFixedStep;
  if constexpr (!std::is_same_v<decltype(&T::OnLateFrame), void (Component::*)()>) m |= kMomentLateFrame;
  return m;
}
// The kind's moments called by name: a component's kind is its own most derived type.
template <typename T>
void CallFrame(Component& c) {
  static_cast<T&>(c).T::OnFrame();
}
template <typename T>
void CallFixedStep(Component& c) {
  static_cast<T&>(c).T::OnFixedStep();
}
template <typename T>
void CallLateFrame(Component& c) {
  static_cast<T&>(c).T::OnLateFrame();
}
template <void (*Call)(Component&)>
void CallRun(Component* const* items, size_t& i, size_t end, const size_t& holes) {
  for (; i < end; ++i) {
    if (holes == 0) [[likely]]
      Call(*items[i]);
    else if (Component* c = items[i])
      Call(*c);
  }
}
template <typename T>
std::unique_ptr<Component> CloneComponent(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) return std::make_unique<T>(static_cast<const T&>(original));
  else return nullptr;
}
}  // namespace detail

// The kind description of component type T. A kind may declare
// `static constexpr std::string_view kKindName` and `static constexpr int kExecutionOrder`.
template <typename T>
  requires std::derived_from<T, Component>
const ComponentKind& KindOf() {
  static const ComponentKind kind = [] {
    ComponentKind k{detail::KindNameOf<T>(), detail::MomentsOf<T>(), detail::ExecutionOrderOf<T>(),
                    &detail::CloneComponent<T>, {}};
    if constexpr ((detail::MomentsOf<T>() & kMomentFrame) != 0) k.frame = &detail::CallRun<&detail::CallFrame<T>>;
    if constexpr ((detail::MomentsOf<T>() & kMomentFixedStep) != 0)
      k.fixedStep = &detail::CallRun<&detail::CallFixedStep<T>>;
    if constexpr ((detail::MomentsOf<T>() & kMomentLateFrame) != 0)
      k.lateFrame = &detail::CallRun<&detail::CallLateFrame<T>>;
    return k;
  }();
  return kind;
}

template <typename T>
T* ComponentCast(Component& component) {
  const ComponentKind* kind = component.KindIfAttached();
  if (!kind) return dynamic_cast<T*>(&component);
  const uint32_t slot = detail::CastSlotOf<T>();
  auto& casts = kind->casts;
  if (slot < casts.size()) {
    const std::ptrdiff_t offset = casts[slot];
    if (offset == ComponentKind::kNotA) return nullptr;
    if (offset != ComponentKind::kUnknown) return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
  } else {
    casts.resize(slot + 1, ComponentKind::kUnknown);
  }
  T* cast = dynamic_cast<T*>(&component);
  casts[slot] = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : ComponentKind::kNotA;
  return cast;
}

}  // namespace yg
