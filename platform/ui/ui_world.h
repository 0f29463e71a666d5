#pragma once
// UiWorld: the engine's interface side: the root canvases in drawing order, the physics
// raycasters, the enabled event systems (the last enabled is current and receives the
// frame's pointer input) and the change counters that canvases compare to know when to rebuild:
// one for changes that touch every canvas, and each root canvas's own.

#include <cstdint>
#include <vector>

#include "platform/object/object.h"

namespace yg {

class Canvas;
class Engine;
class EventSystem;
class PhysicsRaycaster;
class SceneObject;

// The canvases found above an element by its last noted change, kept by the element for its
// next one (found again when a parent or a canvas changed anywhere). A copy starts empty.
class CanvasesAbove {
 public:
  CanvasesAbove() = default;
  CanvasesAbove(const CanvasesAbove&) {}
  CanvasesAbove& operator=(const CanvasesAbove&) { return *this; }

 private:
  friend class UiWorld;
  static constexpr int kKept = 2;
  Ref<Canvas> canvases_[kKept];
  int count_ = -1;  // -1: none kept
  uint64_t layoutSeen_ = 0;
  uint64_t canvasesSeen_ = 0;
};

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
  // The same for an element that changes often, which keeps the canvases it found in `memo`.
  void NoteChangeAt(const SceneObject& object, CanvasesAbove& memo);
  // A canvas was enabled or disabled (the canvases above some element may differ).
  void NoteCanvasChange() { ++canvasEpoch_; }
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
  uint64_t canvasEpoch_ = 1;
  uint64_t nextSequence_ = 1;
};

}  // namespace yg
