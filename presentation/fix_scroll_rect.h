#pragma once
// FixScrollRect: hands the drags it receives to the nearest scroll view above it, so that a drag
// starting on a nested element (a card with a button) still scrolls the outer view.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/ui/event_handlers.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_rect.h"

namespace yg {

template <typename T>
class KindBuilder;

class FixScrollRect : public Component,
                      public InitializePotentialDragHandler,
                      public BeginDragHandler,
                      public DragHandler,
                      public EndDragHandler {
 public:
  static constexpr std::string_view kKindName = "FixScrollRect";
  static void Describe(KindBuilder<FixScrollRect>& k);

  ScrollRect* MainScroll() const { return mainScroll_.Get(); }

  void OnCreated() override;
  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;

 private:
  Ref<ScrollRect> mainScroll_;
};

}  // namespace yg
