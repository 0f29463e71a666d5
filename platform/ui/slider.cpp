/*
 * Every change of value passes through Set, which constrains it, drops it if nothing changed, and
 * then stores it and optionally notifies. Pointer input is turned into a fraction of the rectangle
 * along the direction, then into a value of the range, and so ends in the same place.
 */
#include "platform/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/rect_transform.h"

namespace yg {

float Slider::Constrain(float v) const {
  // std::clamp needs its lower bound first, and the two ends may be given in reverse order.
  const float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  return v;
}

void Slider::Set(float v, bool notify) {
  v = Constrain(v);
  // Compared after constraining, so dragging on beyond an end raises nothing: at 1 in a range of
  // 0..1, a request for 5 becomes 1 and stops here.
  if (v == value_) return;
  value_ = v;
  if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }
// Sends the current value through Set again, so it follows the new range: with value 0.2, a
// minimum of 0.5 moves it to 0.5 and notifies.
void Slider::SetMinValue(float v) {
  minValue_ = v;
  Set(value_, true);
}
void Slider::SetMaxValue(float v) {
  maxValue_ = v;
  Set(value_, true);
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (maxValue_ == minValue_) return 0;
  // Reversed ends work too: from 10 to 0, the value 7.5 gives -2.5 / -10 = 0.25.
  return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) { SetValue(minValue_ + (maxValue_ - minValue_) * std::clamp(t, 0.0f, 1.0f)); }

void Slider::SetFromPointer(const PointerEventData& e) {
  auto* rt = Owner().GetComponent<RectTransform>();
  if (!rt) return;
  Canvas* canvas = rt->RootCanvas();
  const Vector2 p = canvas ? canvas->ScreenToCanvas(e.position) : e.position;
  const Rect r = rt->WorldRect();
  float t = 0;
  switch (direction) {
    case Direction::LeftToRight: t = r.width > 0 ? (p.x - r.x) / r.width : 0; break;
    // Measured from the far edge: 30 into a width of 120 gives 1 - 0.25 = 0.75. A pointer outside
    // the rectangle is clamped by SetNormalizedValue.
    case Direction::RightToLeft: t = r.width > 0 ? 1 - (p.x - r.x) / r.width : 0; break;
    case Direction::BottomToTop: t = r.height > 0 ? (p.y - r.y) / r.height : 0; break;
    case Direction::TopToBottom: t = r.height > 0 ? 1 - (p.y - r.y) / r.height : 0; break;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& e) {
  // The base runs for every pointer id; only the value change below is limited to ids of 0 or
  // less.
  Selectable::OnPointerDown(e);
  if (e.pointerId > 0 || !IsInteractable()) return;
  SetFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
  if (e.pointerId > 0 || !IsInteractable()) return;
  SetFromPointer(e);
}

// A slider follows the pointer at once, without waiting for the drag threshold.
void Slider::OnInitializePotentialDrag(PointerEventData& e) { e.useDragThreshold = false; }

}  // namespace yg
