#pragma once
// EventSystem: turns the frame's raw pointer reports into interface events. The last enabled
// event system is the current one; the engine hands it the frame's reports after the first
// runs and before the fixed steps, so handlers run before OnFrame.
//
// For each report, in order, for its pointer (-1 the mouse, 0..9 touches):
//   pick      the topmost element taking hits under the pointer on the canvases (highest sort
//             order first; elements under a group that blocks no rays are skipped), else the
//             nearest object of the physics raycasters (cameras of higher depth first).
//   move      exit / enter: objects left get OnPointerExit from the innermost out, objects
//             entered OnPointerEnter from the innermost out, up to their common ancestor.
//   press     OnPointerDown on the target or its nearest ancestor handling it (else the one
//             handling clicks takes the press); click count; the drag handler above the
//             target is found and told OnInitializePotentialDrag; the selection moves to the
//             nearest object handling selection (or clears).
//   drag      once the pointer has moved pixelDragThreshold pixels from the press (or at
//             once, when the drag handler cleared useDragThreshold): OnBeginDrag; then each
//             move OnDrag. A drag by another object than the pressed one cancels the press
//             (OnPointerUp on it, no click).
//   release   OnPointerUp on the pressed object; OnPointerClick when the release's click
//             handler is that object and the press is still eligible; else OnDrop under the
//             pointer when dragging; OnEndDrag; a touch then exits everything it entered.
// A component receives an event when it is live and implements the handler; when the target
// object has none, the nearest ancestor that has one receives it.

#include <array>
#include <string_view>
#include <vector>

#include "platform/engine/component.h"
#include "platform/input/input.h"
#include "platform/ui/pointer_event_data.h"

namespace yg {

class EventSystem : public Component, public InputModule {
 public:
  static constexpr std::string_view kKindName = "EventSystem";
  static constexpr int kMaxTouches = 10;
  // Presses closer in time than this on the same object count as one multi-click.
  static constexpr double kMultiClickTime = 0.3;

  int pixelDragThreshold = 10;
  Ref<SceneObject> firstSelected;

  EventSystem();
  EventSystem(const EventSystem& o);

  // The pointer state of `pointerId`, or nullptr outside -1..9.
  PointerEventData* Pointer(int pointerId);
  SceneObject* CurrentSelectedGameObject() const { return selected_.Get(); }
  // Moves the selection: OnDeselect on the old object, OnSelect on the new one.
  void SetSelectedGameObject(SceneObject* object, PointerEventData* cause = nullptr);
  // Whether a pointer (any, or pointerId) is over an interface element.
  bool IsPointerOverInterface(int pointerId = -1) const;
  // Every hit under the event's position: interface hits first (topmost first), then physics
  // hits. Reuses `results`.
  void RaycastAll(const PointerEventData& e, std::vector<RaycastResult>& results);

  void ProcessInput(const std::vector<PointerSample>& samples) override;

  void OnEnabled() override;
  void OnDisabled() override;
  void OnFirstRun() override;
  void RemapReferences(const ReferenceMap& map) override { map.Remap(firstSelected); }

  template <typename K>
  static void Describe(K& k) {
    k.Field("pixelDragThreshold", &EventSystem::pixelDragThreshold);
    k.Field("firstSelected", &EventSystem::firstSelected);
  }

 private:
  void ProcessSample(const PointerSample& s);
  void Pick(PointerEventData& e);
  void Press(PointerEventData& e);
  void Release(PointerEventData& e);
  void Move(PointerEventData& e);
  void EnterExit(PointerEventData& e, SceneObject* target);

  std::array<PointerEventData, kMaxTouches + 1> pointers_;
  std::vector<RaycastResult> results_;
  Ref<SceneObject> selected_;
  PointerEventData selectionEvent_;
  bool selecting_ = false;
};

}  // namespace yg
