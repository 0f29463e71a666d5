/*
 * Fans pointer input on one object out to a list of control assets. Each override pairs its event
 * with the matching ControlsBase member function and leaves the walk over the list to a single
 * helper. All assets receive the same PointerEventData reference, so a change one makes to it is
 * seen by those after it.
 */
#pragma once
// EventSystemControls: receives the eight pointer events on its object and hands each to the
// same handler of every Controls asset of `controls`, in order.

#include <string_view>
#include <vector>

#include "combat/controls_base.h"
#include "platform/engine/component.h"
#include "platform/ui/event_handlers.h"

namespace yg {

class EventSystemControls : public Component,
                            public PointerDownHandler,
                            public PointerEnterHandler,
                            public PointerClickHandler,
                            public PointerExitHandler,
                            public PointerUpHandler,
                            public BeginDragHandler,
                            public DragHandler,
                            public EndDragHandler {
 public:
  static constexpr std::string_view kKindName = "EventSystemControls";

  std::vector<Ref<Controls>> controls;

  void OnPointerDown(PointerEventData& e) override { Each(e, &ControlsBase::OnPointerDown); }
  void OnPointerEnter(PointerEventData& e) override { Each(e, &ControlsBase::OnPointerEnter); }
  void OnPointerClick(PointerEventData& e) override { Each(e, &ControlsBase::OnPointerClick); }
  void OnPointerExit(PointerEventData& e) override { Each(e, &ControlsBase::OnPointerExit); }
  void OnPointerUp(PointerEventData& e) override { Each(e, &ControlsBase::OnPointerUp); }
  void OnBeginDrag(PointerEventData& e) override { Each(e, &ControlsBase::OnBeginDrag); }
  void OnDrag(PointerEventData& e) override { Each(e, &ControlsBase::OnDrag); }
  void OnEndDrag(PointerEventData& e) override { Each(e, &ControlsBase::OnEndDrag); }

  // Registers the list alone: the handlers are reached through the event interfaces and are not
  // offered as operations.
  template <typename K>
  static void Describe(K& k) {
    k.Field("controls", &EventSystemControls::controls);
  }

 private:
  // Empty references are skipped. The index and the size are read afresh at each step, so the list
  // may grow while a handler runs, and an asset appended then receives this same event too.
  void Each(PointerEventData& e, void (ControlsBase::*fn)(PointerEventData&)) {
    for (size_t i = 0; i < controls.size(); ++i)
      if (Controls* c = controls[i].Get()) (c->*fn)(e);
  }
};

}  // namespace yg
