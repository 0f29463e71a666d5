/*
 * Keeps the interface's registration lists and turns changes into counter bumps, so nothing is
 * rebuilt here. The lists hold plain pointers, so a component has to be removed before it is
 * destroyed. canvases_ and canvasSequence_ run in parallel: an insert, erase or swap in one is
 * made in the other at the same index. Event systems form a stack whose last entry is handed to
 * the input after each change.
 */
#include "platform/ui/ui_world.h"

#include <algorithm>
#include <numeric>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/input/input.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"

namespace yg {

// The new canvas takes the next sequence number, so among equal sort orders it lands last, also
// when it was removed and added again.
void UiWorld::AddCanvas(Canvas& c) {
  canvases_.push_back(&c);
  canvasSequence_.push_back(nextSequence_++);
  SortCanvases();
  NoteChange();
}

void UiWorld::RemoveCanvas(Canvas& c) {
  for (size_t i = 0; i < canvases_.size(); ++i)
    if (canvases_[i] == &c) {
      canvases_.erase(canvases_.begin() + static_cast<std::ptrdiff_t>(i));
      canvasSequence_.erase(canvasSequence_.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  // No sort is needed, since erasing leaves the remaining canvases in order.
  NoteChange();
}

void UiWorld::NoteChangeAt(const SceneObject& object) {
  CanvasesAbove found;
  NoteChangeAt(object, found);
}

// The memo is used only while the layout epoch and canvas epoch are those it was filled under and
// its references still resolve; otherwise the parents are walked again and the memo refilled.
void UiWorld::NoteChangeAt(const SceneObject& object, CanvasesAbove& memo) {
  const uint64_t layout = engine_.LayoutEpoch();
  if (memo.count_ >= 0 && memo.layoutSeen_ == layout && memo.canvasesSeen_ == canvasEpoch_) {
    bool alive = true;
    for (int i = 0; i < memo.count_; ++i) alive = alive && memo.canvases_[i].Get() != nullptr;
    if (alive) {
      for (int i = 0; i < memo.count_; ++i) memo.canvases_[i]->NoteChange();
      return;
    }
  }
  // The root canvas whose element list holds the object is the topmost on the way up; every
  // canvas there is told, so that one that is a root for now (the one above it disabled) hears.
  int found = 0;
  for (const SceneObject* o = &object; o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) {
      c->NoteChange();
      if (found < CanvasesAbove::kKept) memo.canvases_[found] = c;
      ++found;
    }
  // With three canvases above and room for two, the count becomes -1 and the next call walks
  // again, rather than telling only some of them.
  memo.count_ = found <= CanvasesAbove::kKept ? found : -1;
  for (int i = found; i < CanvasesAbove::kKept; ++i) memo.canvases_[i] = nullptr;
  memo.layoutSeen_ = layout;
  memo.canvasesSeen_ = canvasEpoch_;
}

void UiWorld::SortCanvases() {
  // Insertion sort by (sort order, sequence): few canvases, no allocation.
  for (size_t i = 1; i < canvases_.size(); ++i)
    for (size_t j = i; j > 0; --j) {
      const auto key = [&](size_t k) { return std::pair(canvases_[k]->SortOrder(), canvasSequence_[k]); };
      // Pairs compare by sort order first: (0, 7) goes before (5, 2), and (5, 2) before (5, 7).
      if (!(key(j) < key(j - 1))) break;
      std::swap(canvases_[j], canvases_[j - 1]);
      std::swap(canvasSequence_[j], canvasSequence_[j - 1]);
    }
}

void UiWorld::RemoveRaycaster(PhysicsRaycaster& r) {
  raycasters_.erase(std::remove(raycasters_.begin(), raycasters_.end(), &r), raycasters_.end());
}

void UiWorld::AddEventSystem(EventSystem& e) {
  eventSystems_.push_back(&e);
  UpdateModule();
}

void UiWorld::RemoveEventSystem(EventSystem& e) {
  eventSystems_.erase(std::remove(eventSystems_.begin(), eventSystems_.end(), &e), eventSystems_.end());
  UpdateModule();
}

// Passes nullptr once the last event system is gone.
void UiWorld::UpdateModule() { engine_.GetInput().SetModule(Current()); }

}  // namespace yg
