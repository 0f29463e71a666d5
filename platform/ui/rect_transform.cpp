/*
 * Turns anchors, pivot, position and size into a rectangle in canvas pixels. No rectangle is
 * cached: WorldRect asks ParentRect, which asks the parent's WorldRect, until a canvas that is not
 * nested or a parent without a rect transform ends the climb. Setters store their value and then
 * note a change; on a detached transform they only store.
 */
#include "platform/ui/rect_transform.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_world.h"

namespace yg {

void RectTransform::Changed() {
  if (KindIfAttached()) GetEngine().Ui().NoteChangeAt(Owner(), canvases_);
}

// Setting a value it already has changes nothing: a layout group arranging its children the
// same way at every rebuild must not make every canvas rebuild again.
void RectTransform::SetAnchorMin(Vector2 v) { if (anchorMin_ != v) { anchorMin_ = v; Changed(); } }
void RectTransform::SetAnchorMax(Vector2 v) { if (anchorMax_ != v) { anchorMax_ = v; Changed(); } }
void RectTransform::SetPivot(Vector2 v) { if (pivot_ != v) { pivot_ = v; Changed(); } }
void RectTransform::SetAnchoredPosition(Vector2 v) { if (anchoredPosition_ != v) { anchoredPosition_ = v; Changed(); } }
void RectTransform::SetSizeDelta(Vector2 v) { if (sizeDelta_ != v) { sizeDelta_ = v; Changed(); } }

void RectTransform::SetOffsetMin(Vector2 v) {
  // The opposite corner is read before the fields change, so it stays put. With max (100, 50), a
  // centred pivot and v (20, 10), the size delta becomes (80, 40) and the position (60, 30).
  const Vector2 max = OffsetMax();
  sizeDelta_ = max - v;
  anchoredPosition_ = v + Vector2::Scale(sizeDelta_, pivot_);
  Changed();
}

void RectTransform::SetOffsetMax(Vector2 v) {
  const Vector2 min = OffsetMin();
  sizeDelta_ = v - min;
  anchoredPosition_ = min + Vector2::Scale(sizeDelta_, pivot_);
  Changed();
}

void RectTransform::Stretch() {
  anchorMin_ = Vector2::zero;
  anchorMax_ = Vector2::one;
  anchoredPosition_ = Vector2::zero;
  sizeDelta_ = Vector2::zero;
  Changed();
}

Rect RectTransform::RectIn(const Rect& parent) const {
  const Vector2 boxMin = parent.Min() + Vector2::Scale(parent.Size(), anchorMin_);
  const Vector2 boxMax = parent.Min() + Vector2::Scale(parent.Size(), anchorMax_);
  const Vector2 boxSize = boxMax - boxMin;
  // With a parent 200 wide from 0, anchors 0 to 1, size delta -20, pivot 0.5 and position 0, the
  // width is 180 and x runs from 10 to 190.
  Vector2 size = boxSize + sizeDelta_;
  const Vector2 pivotPoint = boxMin + Vector2::Scale(boxSize, pivot_) + anchoredPosition_;
  if (KindIfAttached()) {
    // Only this object's own scale applies, around its pivot; an ancestor's scale counts just
    // through the parent rectangle.
    const Vector3 s = GetTransform().LocalScale();
    size = Vector2::Scale(size, Vector2(s.x, s.y));
  }
  const Vector2 min = pivotPoint - Vector2::Scale(size, pivot_);
  // A negative size (a size delta shrinking past the anchor box) is drawn as nothing.
  return {min.x, min.y, size.x > 0 ? size.x : 0, size.y > 0 ? size.y : 0};
}

Rect RectTransform::ParentRect() const {
  if (!KindIfAttached()) return {};
  const SceneObject& self = Owner();
  if (Canvas* c = self.GetComponent<Canvas>(); c && !c->IsNested()) return c->CanvasRect();
  if (SceneObject* p = self.Parent())
    if (auto* pr = p->GetComponent<RectTransform>()) return pr->WorldRect();
  if (Canvas* c = RootCanvas()) return c->CanvasRect();
  return {};
}

Rect RectTransform::WorldRect() const {
  if (!KindIfAttached()) return {};
  if (Canvas* c = Owner().GetComponent<Canvas>(); c && !c->IsNested()) return c->CanvasRect();
  return RectIn(ParentRect());
}

Canvas* RectTransform::RootCanvas() const {
  if (!KindIfAttached()) return nullptr;
  Canvas* found = nullptr;
  // Climbs to the top without stopping at the first canvas, so the outermost one wins.
  for (SceneObject* o = &Owner(); o; o = o->Parent())
    if (Canvas* c = o->GetComponent<Canvas>()) found = c;
  return found;
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  Canvas* c = RootCanvas();
  // At scale factor 2, screen point (400, 300) is tested as (200, 150).
  const float scale = c ? c->ScaleFactor() : 1.0f;
  return WorldRect().Contains(screen / scale);
}

}  // namespace yg
