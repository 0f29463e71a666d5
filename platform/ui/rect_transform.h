#pragma once
// RectTransform: the rectangle of an interface element, placed inside its parent's rectangle
// (or, for a canvas's root, the whole canvas) by anchors, a pivot, an anchored position and a
// size delta. All in canvas pixels (screen pixels divided by the canvas's scale factor),
// origin bottom-left, y up.
//
//   anchor box  = parent.min + parent.size * anchorMin .. parent.min + parent.size * anchorMax
//   size        = anchor box size + sizeDelta
//   pivot point = anchor box min + anchor box size * pivot + anchoredPosition
//   rectangle   = pivot point - size * pivot, of that size, then scaled about the pivot point by
//                 the object's local scale (x, y)
// offsetMin / offsetMax are the corners relative to the anchor box (another view of the same
// values). A change notes the interface as changed, so canvases refresh what they draw.

#include <string_view>

#include "platform/engine/component.h"
#include "platform/math.h"
#include "platform/ui/describe_property.h"
#include "platform/ui/ui_world.h"

namespace yg {

class Canvas;

class RectTransform : public Component {
 public:
  static constexpr std::string_view kKindName = "RectTransform";

  Vector2 AnchorMin() const { return anchorMin_; }
  Vector2 AnchorMax() const { return anchorMax_; }
  Vector2 Pivot() const { return pivot_; }
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  Vector2 SizeDelta() const { return sizeDelta_; }
  Vector2 OffsetMin() const { return anchoredPosition_ - Vector2::Scale(sizeDelta_, pivot_); }
  Vector2 OffsetMax() const { return anchoredPosition_ + Vector2::Scale(sizeDelta_, Vector2::one - pivot_); }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);
  // Stretches over the whole parent (anchors 0..1, offsets 0).
  void Stretch();

  // This rectangle inside `parent` (a rectangle in canvas pixels).
  Rect RectIn(const Rect& parent) const;
  // The rectangle in canvas pixels, through the parent chain up to the canvas.
  Rect WorldRect() const;
  // The rectangle of the parent element (the canvas's whole area for a canvas's root).
  Rect ParentRect() const;
  // The canvas this element is drawn on (the nearest Canvas on it or above it), or nullptr.
  Canvas* RootCanvas() const;
  // Whether screen point `screen` (pixels) lies in the rectangle.
  bool ContainsScreenPoint(Vector2 screen) const;

  template <typename K>
  static void Describe(K& k) {
    DescribeProperty(k, "anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin);
    DescribeProperty(k, "anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax);
    DescribeProperty(k, "pivot", &RectTransform::Pivot, &RectTransform::SetPivot);
    DescribeProperty(k, "anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition);
    DescribeProperty(k, "sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
  }

 // An element appearing or leaving changes its canvas's element list.
  void OnEnabled() override { Changed(); }
  void OnDisabled() override { Changed(); }

 private:
  void Changed();
  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  CanvasesAbove canvases_;  // for the changes of an element that moves or resizes every frame
};

}  // namespace yg
