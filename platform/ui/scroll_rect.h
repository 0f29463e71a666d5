#pragma once
// ScrollRect: a scroll view: a content rectangle moved inside a viewport (its own rectangle
// when no viewport is set) by drags or by its normalized position: (0, 0) shows the content's
// bottom-left, (1, 1) its top-right; an axis where the content fits the viewport stays at 0.
// Drags are clamped to the content's extent; every move raises onValueChanged.

#include <string_view>

#include "platform/reactive/signal.h"
#include "platform/ui/event_handlers.h"
#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/ui/rect_transform.h"

namespace yg {

class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler {
 public:
  static constexpr std::string_view kKindName = "ScrollRect";

  Ref<RectTransform> content;
  Ref<RectTransform> viewport;
  bool horizontal = true;
  bool vertical = true;
  Signal<Vector2> onValueChanged;

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, NormalizedPosition().y}); }
  void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({NormalizedPosition().x, y}); }
  bool IsDragging() const { return dragging_; }

  void OnInitializePotentialDrag(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData& e) override;
  void RemapReferences(const ReferenceMap& map) override {
    map.Remap(content);
    map.Remap(viewport);
  }

  template <typename K>
  static void Describe(K& k) {
    k.Field("content", &ScrollRect::content);
    k.Field("viewport", &ScrollRect::viewport);
    k.Field("horizontal", &ScrollRect::horizontal);
    k.Field("vertical", &ScrollRect::vertical);
    k.Field("onValueChanged", &ScrollRect::onValueChanged);
    k.Op("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
    k.Op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition);
  }

 private:
  Rect ViewRect() const;
  bool dragging_ = false;
};

}  // namespace yg
