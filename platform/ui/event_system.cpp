/*
 * Turns pointer samples into handler calls on scene objects. Each sample updates its pointer's
 * position, picks the topmost object under it and then goes to Press, Move or Release. What
 * happens between samples lives in the per-pointer data: the hovered chain, the pressed object,
 * the drag object and the click count. Handlers get that same data by reference and may alter it,
 * so the order in which fields are set around the calls matters. Selection is kept separately and
 * is shared by all pointers.
 */
#include "platform/ui/event_system.h"

#include <algorithm>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/render/camera.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/execute_events.h"
#include "platform/ui/physics_raycaster.h"
#include "platform/ui/ui_world.h"

namespace yg {

namespace {
// An object counts as its own ancestor, so for a parent and its child the result is the parent.
// Either argument being null gives null.
SceneObject* CommonAncestor(SceneObject* a, SceneObject* b) {
  for (SceneObject* x = a; x; x = x->Parent())
    for (SceneObject* y = b; y; y = y->Parent())
      if (x == y) return x;
  return nullptr;
}
}  // namespace

EventSystem::EventSystem() {
  for (size_t i = 0; i < pointers_.size(); ++i) {
    // Slot i serves pointer i - 1: the mouse, -1, sits in slot 0 and touch 0 in slot 1.
    pointers_[i].pointerId = static_cast<int>(i) - 1;
    pointers_[i].hovered.reserve(16);
  }
  results_.reserve(32);
}

// Copies the settings but not the live state: pointers start fresh and nothing is selected.
EventSystem::EventSystem(const EventSystem& o)
    : Component(o), InputModule(o), pixelDragThreshold(o.pixelDragThreshold), firstSelected(o.firstSelected) {
  for (size_t i = 0; i < pointers_.size(); ++i) {
    pointers_[i].pointerId = static_cast<int>(i) - 1;
    pointers_[i].hovered.reserve(16);
  }
  results_.reserve(32);
}

PointerEventData* EventSystem::Pointer(int pointerId) {
  if (pointerId < -1 || pointerId >= kMaxTouches) return nullptr;
  return &pointers_[static_cast<size_t>(pointerId + 1)];
}

void EventSystem::OnEnabled() { GetEngine().Ui().AddEventSystem(*this); }

void EventSystem::OnDisabled() {
  GetEngine().Ui().RemoveEventSystem(*this);
  // Pointers in flight end with the event system: no handler hears of them again.
  for (auto& p : pointers_) {
    // Assigning fresh data wipes the id and the reserved storage, so both are put back.
    const int id = p.pointerId;
    p = PointerEventData{};
    p.pointerId = id;
    p.hovered.reserve(16);
  }
}

void EventSystem::OnFirstRun() {
  if (firstSelected.Get()) SetSelectedGameObject(firstSelected.Get());
}

// Handlers may not change the selection from inside a selection change; such a call is logged and
// dropped. The old object is told first, while it is still the selected one, and the new one after
// the switch.
void EventSystem::SetSelectedGameObject(SceneObject* object, PointerEventData* cause) {
  if (selecting_) {
    LogError("Attempting to select " + (object ? object->Name() : std::string("nothing")) +
             " while already selecting an object.");
    return;
  }
  if (object == selected_.Get()) return;
  selecting_ = true;
  PointerEventData& e = cause ? *cause : selectionEvent_;
  e.eventSystem = this;
  if (SceneObject* old = selected_.Get()) Execute(*old, e, &DeselectHandler::OnDeselect);
  selected_ = object;
  if (object) Execute(*object, e, &SelectHandler::OnSelect);
  selecting_ = false;
}

bool EventSystem::IsPointerOverInterface(int pointerId) const {
  // Ids out of range are clamped, not refused: -5 reads the mouse, and one past the last touch
  // reads the last touch.
  const auto& p = pointers_[static_cast<size_t>(std::clamp(pointerId, -1, kMaxTouches - 1) + 1)];
  return p.pointerCurrentRaycast.IsValid() && p.pointerCurrentRaycast.source == RaycastResult::Source::Interface;
}

void EventSystem::RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results) {
  results.clear();
  UiWorld& ui = GetEngine().Ui();
  const auto& canvases = ui.Canvases();
  // From the last canvas to the first, so the one drawn on top comes first. A canvas adds at most
  // one result.
  for (size_t i = canvases.size(); i-- > 0;) {
    RaycastResult r;
    if (canvases[i]->Raycast(e.position, r)) results.push_back(r);
  }
  // Raycasters by descending camera depth, ties in the order they were enabled.
  const auto& casters = ui.Raycasters();
  const size_t first = results.size();
  for (PhysicsRaycaster* caster : casters) caster->Raycast(e, results);
  // Sorting starts after the canvas results, which keeps the interface ahead of the scene. Hits at
  // camera depth and distance (0, 1), (1, 5) and (1, 3) come out as (1, 3), (1, 5), (0, 1).
  std::stable_sort(results.begin() + static_cast<std::ptrdiff_t>(first), results.end(),
                   [](const RaycastResult& a, const RaycastResult& b) {
                     const float da = a.camera.Get() ? a.camera.Get()->depth : 0;
                     const float db = b.camera.Get() ? b.camera.Get()->depth : 0;
                     if (da != db) return da > db;
                     return a.distance < b.distance;
                   });
}

void EventSystem::ProcessInput(const std::vector<PointerSample>& samples) {
  for (const PointerSample& s : samples) ProcessSample(s);
}

void EventSystem::Pick(PointerEventData& e) {
  RaycastAll(e, results_);
  if (results_.empty()) e.pointerCurrentRaycast.Clear();
  else e.pointerCurrentRaycast = results_.front();
}

void EventSystem::ProcessSample(const PointerSample& s) {
  PointerEventData* e = Pointer(s.pointerId);
  if (!e) return;
  e->eventSystem = this;
  // Taken before the position is overwritten, as it is the step from the previous sample.
  e->delta = s.position - e->position;
  e->position = s.position;
  Pick(*e);
  switch (s.kind) {
    case PointerSample::Kind::Down:
      if (e->pressed) Release(*e);  // a press without its release: end the old one first
      // A touch may land far from where the pointer last was; that jump is not movement.
      e->delta = Vector2::zero;
      Press(*e);
      break;
    case PointerSample::Kind::Move:
      Move(*e);
      break;
    case PointerSample::Kind::Up:
      // The last stretch of motion reaches the drag before the release ends it.
      Move(*e);
      if (e->pressed) Release(*e);
      break;
  }
}

// Tells the objects left behind and those newly entered, up to their common ancestor. Going from
// button A to sibling B in one panel, A hears exit and B enter, while the panel hears nothing.
void EventSystem::EnterExit(PointerEventData& e, SceneObject* target) {
  SceneObject* current = e.pointerEnter.Get();
  // With no current object, perhaps because it was destroyed, there is no parent chain to climb,
  // so the exits come from the hovered list.
  if (!target || !current) {
    // Index loop over a copy-free list: handlers may not change the hovered list.
    for (size_t i = 0; i < e.hovered.size(); ++i)
      if (SceneObject* h = e.hovered[i].Get()) Execute(*h, e, &PointerExitHandler::OnPointerExit);
    e.hovered.clear();
    if (!target) {
      e.pointerEnter = nullptr;
      return;
    }
    current = nullptr;
  }
  if (current == target) return;
  SceneObject* common = CommonAncestor(current, target);
  if (current) {
    for (SceneObject* t = current; t && t != common; t = t->Parent()) {
      Execute(*t, e, &PointerExitHandler::OnPointerExit);
      for (size_t i = 0; i < e.hovered.size(); ++i)
        if (e.hovered[i].Get() == t) {
          e.hovered.erase(e.hovered.begin() + static_cast<std::ptrdiff_t>(i));
          break;
        }
    }
  }
  e.pointerEnter = target;
  for (SceneObject* t = target; t && t != common; t = t->Parent()) {
    Execute(*t, e, &PointerEnterHandler::OnPointerEnter);
    e.hovered.push_back(t);
  }
}

// Calls go out in a fixed order: enter, selection, down, then the potential drag.
void EventSystem::Press(PointerEventData& e) {
  SceneObject* target = e.pointerCurrentRaycast.gameObject.Get();
  e.pressed = true;
  e.eligibleForClick = true;
  e.dragging = false;
  e.useDragThreshold = true;
  e.pressPosition = e.position;
  e.pointerPressRaycast = e.pointerCurrentRaycast;
  const double now = GetEngine().GetTime().unscaledTime;
  e.pressTime = now;

  EnterExit(e, target);
  // The selection follows a press onto something that cannot be selected: it clears.
  SceneObject* selectTarget = GetEventHandler<SelectHandler>(target);
  if (selectTarget != selected_.Get()) SetSelectedGameObject(selectTarget, &e);

  SceneObject* pressed = ExecuteHierarchy(target, e, &PointerDownHandler::OnPointerDown);
  // With no down handler, the object that would take the click stands as the pressed one, so
  // Release can match it.
  if (!pressed) pressed = GetEventHandler<PointerClickHandler>(target);
  // Measured from the previous press, not the first of the series, so a run of presses on one
  // object keeps counting while each gap stays below kMultiClickTime.
  if (pressed && pressed == e.lastPress.Get() && now - e.clickTime < kMultiClickTime) ++e.clickCount;
  else e.clickCount = 1;
  e.clickTime = now;
  e.pointerPress = pressed;
  e.rawPointerPress = target;
  e.lastPress = pressed;
  e.pointerDrag = GetEventHandler<DragHandler>(target);
  // The threshold flag was set to true above, so a handler that clears it here makes the drag
  // begin with the next Move.
  if (SceneObject* drag = e.pointerDrag.Get()) Execute(*drag, e, &InitializePotentialDragHandler::OnInitializePotentialDrag);
}

void EventSystem::Move(PointerEventData& e) {
  SceneObject* target = e.pointerCurrentRaycast.gameObject.Get();
  // A touch that is not down points at nothing; the mouse hovers.
  if (e.pressed || e.pointerId == -1) EnterExit(e, target);
  if (!e.pressed) return;
  SceneObject* drag = e.pointerDrag.Get();
  if (!drag) return;
  if (!e.dragging) {
    const float threshold = static_cast<float>(pixelDragThreshold);
    // Compares squares to avoid a root: with a threshold of 10, a move of (6, 8) gives 100 and
    // begins the drag.
    if (!e.useDragThreshold || (e.pressPosition - e.position).SqrMagnitude() >= threshold * threshold) {
      e.dragging = true;
      Execute(*drag, e, &BeginDragHandler::OnBeginDrag);
    }
  }
  if (e.dragging && e.delta.SqrMagnitude() > 0) {
    // Once a different object is being dragged, the pressed one gets its up early and loses the
    // click. If both are the same object, the press stays.
    if (SceneObject* press = e.pointerPress.Get(); press && press != drag) {
      Execute(*press, e, &PointerUpHandler::OnPointerUp);
      e.eligibleForClick = false;
      e.pointerPress = nullptr;
      e.rawPointerPress = nullptr;
    }
    // Read again because the handlers just called may have destroyed the object.
    if (SceneObject* d = e.pointerDrag.Get()) Execute(*d, e, &DragHandler::OnDrag);
  }
}

void EventSystem::Release(PointerEventData& e) {
  SceneObject* target = e.pointerCurrentRaycast.gameObject.Get();
  SceneObject* press = e.pointerPress.Get();
  if (press) Execute(*press, e, &PointerUpHandler::OnPointerUp);
  SceneObject* clickHandler = GetEventHandler<PointerClickHandler>(target);
  // A click needs the release to resolve to the same object as the press. A drop is tried only
  // when there was no click.
  if (press && press == clickHandler && e.eligibleForClick) {
    Execute(*press, e, &PointerClickHandler::OnPointerClick);
  } else if (e.pointerDrag.Get() && e.dragging) {
    ExecuteHierarchy(target, e, &DropHandler::OnDrop);
  }
  // The press is cleared before the end-drag call, but the drag fields remain set until that
  // handler has run.
  e.eligibleForClick = false;
  e.pointerPress = nullptr;
  e.rawPointerPress = nullptr;
  e.pressed = false;
  if (SceneObject* drag = e.pointerDrag.Get(); drag && e.dragging) Execute(*drag, e, &EndDragHandler::OnEndDrag);
  e.dragging = false;
  e.pointerDrag = nullptr;
  // A lifted touch leaves everything it was over; the mouse goes on hovering over what lies
  // beneath it.
  if (e.pointerId >= 0) EnterExit(e, nullptr);
  else if (target != e.pointerEnter.Get()) EnterExit(e, target);
}

}  // namespace yg
