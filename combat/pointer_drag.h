#pragma once
// PointerDrag: publishes the drag's movement since the previous event and whether the event
// system considers the pointer dragging, and raises beginDrag / drag / endDrag, for the primary
// pointer (as PointerDown and PointerUp): a gesture is the first finger's own, so a second
// finger's drag neither ends its tap check nor moves the point its swipe is measured from.

#include <string_view>

#include "combat/pointer.h"
#include "platform/reactive/signal.h"

namespace yg {

class PointerDrag : public Pointer {
 public:
  using Pointer::Pointer;
  std::string_view KindName() const override { return "PointerDrag"; }

  ValueRef<Vector2> delta;
  ValueRef<bool> dragging = false;
  Signal<> beginDrag;
  Signal<> drag;
  Signal<> endDrag;

  void ApplyEventData(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

  template <typename K>
  static void Describe(K& k) {
    k.template Base<Pointer>();
    k.Field("delta", &PointerDrag::delta);
    k.Field("dragging", &PointerDrag::dragging);
    k.Field("beginDrag", &PointerDrag::beginDrag);
    k.Field("drag", &PointerDrag::drag);
    k.Field("endDrag", &PointerDrag::endDrag);
  }
};

}  // namespace yg
