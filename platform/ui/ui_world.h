#pragma once
// UiWorld: the engine's interface side: the root canvases in drawing order, the physics
// raycasters, the enabled event systems (the last enabled is current and receives the
// frame's pointer input) and the change counters that canvases compare to know when to rebuild:
// one for changes that touch every canvas, and each root canvas's own.

#include <cstdint>
#include <vector>

namespace yg {

class Canvas;
class Engine;
class EventSystem;
class PhysicsRaycaster;
class SceneObject;

class UiWorld {
 public:
  explicit UiWorld(Engine& engine) : engine_(engine) {
    canvases_.reserve(16);
    raycasters_.reserve(4);
    eventSystems_.reserve(2);
  }
  UiWorld(const UiWorld&) = delete;
  UiWorld& operator=(const UiWorld&) = delete;

  // Root canvases by ascending sort order, ties in the order they were enabled.
  const std::vector<Canvas*>& Canvases() const { return canvases_; }
  const std::vector<PhysicsRaycaster*>& Raycasters() const { return raycasters_; }
  // The event system receiving input, or nullptr.
  EventSystem* Current() const { return eventSystems_.empty() ? nullptr : eventSystems_.back(); }

  // Something that changes what is drawn or hit changed somewhere: every canvas rebuilds.
  void NoteChange() { ++epoch_; }
  // Something on `object` changed what is drawn or hit (an element, a group, a graphic): only
  // the canvases above it rebuild; a change outside every canvas changes no element list.
  void NoteChangeAt(const SceneObject& object);
  uint64_t Epoch() const { return epoch_; }

  // Engine-internal registration by the components.
  void AddCanvas(Canvas& c);
  void RemoveCanvas(Canvas& c);
  void SortCanvases();
  void AddRaycaster(PhysicsRaycaster& r) { raycasters_.push_back(&r); }
  void RemoveRaycaster(PhysicsRaycaster& r);
  void AddEventSystem(EventSystem& e);
  void RemoveEventSystem(EventSystem& e);

 private:
  void UpdateModule();
  Engine& engine_;
  std::vector<Canvas*> canvases_;
  std::vector<uint64_t> canvasSequence_;
  std::vector<PhysicsRaycaster*> raycasters_;
  std::vector<EventSystem*> eventSystems_;
  uint64_t epoch_ = 1;
  uint64_t nextSequence_ = 1;
};

}  // namespace yg
