/*
 * Scrolls by comparing the world rectangles of content and viewport and adding the difference to
 * the content's anchored position. Setting a normalized position and dragging share one limit: the
 * content's lower-left corner stays between the viewport's corner and that corner minus the
 * content's surplus size. Listeners are called after the move, and not when the shift is zero.
 */
#include "platform/ui/scroll_rect.h"

#include <algorithm>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace yg {

Rect ScrollRect::ViewRect() const {
  if (RectTransform* v = viewport.Get()) return v->WorldRect();
  if (auto* own = Owner().GetComponent<RectTransform>()) return own->WorldRect();
  return {};
}

Vector2 ScrollRect::NormalizedPosition() const {
  RectTransform* c = content.Get();
  if (!c) return {};
  const Rect v = ViewRect(), r = c->WorldRect();
  const float rx = r.width - v.width, ry = r.height - v.height;
  // With content 300 wide in a view of 100, rx is 200; content starting 50 left of the view gives
  // 50 / 200 = 0.25. The test for a positive surplus also keeps the division from being by zero.
  return {rx > 0 ? std::clamp((v.x - r.x) / rx, 0.0f, 1.0f) : 0.0f,
          ry > 0 ? std::clamp((v.y - r.y) / ry, 0.0f, 1.0f) : 0.0f};
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Rect v = ViewRect(), r = c->WorldRect();
  const float rx = std::max(0.0f, r.width - v.width), ry = std::max(0.0f, r.height - v.height);
  // The inverse of NormalizedPosition: 0.25 of a surplus of 200 puts the content's left edge 50
  // left of the view's.
  const Vector2 want(v.x - rx * std::clamp(position.x, 0.0f, 1.0f), v.y - ry * std::clamp(position.y, 0.0f, 1.0f));
  Vector2 shift = want - r.Min();
  if (!horizontal) shift.x = 0;
  if (!vertical) shift.y = 0;
  if (shift == Vector2::zero) return;
  c->SetAnchoredPosition(c->AnchoredPosition() + shift);
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  if (e.pointerId > 0) return;
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_ || e.pointerId > 0) return;
  RectTransform* c = content.Get();
  if (!c) return;
  Canvas* canvas = c->RootCanvas();
  // The rectangles are in canvas pixels, so the pointer's move is converted first: at a scale
  // factor of 2, 10 screen pixels move the content by 5.
  Vector2 d = canvas ? e.delta / canvas->ScaleFactor() : e.delta;
  if (!horizontal) d.x = 0;
  if (!vertical) d.y = 0;
  // Keep the content covering the viewport: clamp the move to the content's extent.
  const Rect v = ViewRect(), r = c->WorldRect();
  const float rx = std::max(0.0f, r.width - v.width), ry = std::max(0.0f, r.height - v.height);
  // Content no larger than the view has a surplus of 0, so both limits coincide and it is held at
  // the view's lower-left corner.
  const float nx = std::clamp(r.x + d.x, v.x - rx, v.x), ny = std::clamp(r.y + d.y, v.y - ry, v.y);
  const Vector2 shift(nx - r.x, ny - r.y);
  if (shift == Vector2::zero) return;
  c->SetAnchoredPosition(c->AnchoredPosition() + shift);
  onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnEndDrag(PointerEventData& e) {
  if (e.pointerId > 0) return;
  dragging_ = false;
}

}  // namespace yg
