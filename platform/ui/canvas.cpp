/*
 * Flattens the object tree under a root canvas into a list of elements and a list of hit
 * rectangles that index into it. Elements() and Raycast() go through Refresh(), which walks the
 * tree again only when a change counter or the screen size differs from the last look. Group, clip
 * and selectable state pass down the walk by value, so siblings cannot affect each other. A nested
 * canvas never registers, so its own lists stay empty.
 */
#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/math/det_math.h"
#include "platform/render/camera.h"
#include "platform/render/screen.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/graphic.h"
#include "platform/ui/image.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_mask.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/selectable.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_world.h"

namespace yg {

namespace {
// Rectangles that do not overlap give zero size, not a negative one: spans 0..10 and 20..30 give
// x0 = 20, x1 = 10, width 0. Walk relies on this to drop hits that are fully masked.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Returns the first match in component order, skipping disabled components, or nullptr.
template <typename T>
T* LiveComponent(const SceneObject& o) {
  for (const auto& c : o.Components())
    if (c->IsActiveAndEnabled())
      if (T* t = ComponentCast<T>(*c)) return t;
  return nullptr;
}
}  // namespace

void Canvas::SetSortOrder(int order) {
  sortOrder_ = order;
  if (registered_) GetEngine().Ui().SortCanvases();
}

float Canvas::ScaleFactor() const {
  if (referenceResolution.x > 0 && referenceResolution.y > 0 && KindIfAttached()) {
    const Screen& s = GetEngine().GetScreen();
    const float wx = static_cast<float>(s.width) / referenceResolution.x;
    const float wy = static_cast<float>(s.height) / referenceResolution.y;
    const float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // For a 1080x1920 reference on a 2160x1920 screen, wx = 2 and wy = 1: a match of 0 gives 2, a
    // match of 1 gives 1, and 0.5 gives about 1.41.
    const float f = det::Pow(wx, 1 - m) * det::Pow(wy, m);
    // CanvasRect and ScreenToCanvas divide by this, so a zero factor (a screen of no width, say)
    // becomes 1.
    return f > 0 ? f : 1.0f;
  }
  return scaleFactor > 0 ? scaleFactor : 1.0f;
}

Rect Canvas::CanvasRect() const {
  if (!KindIfAttached()) return {};
  const Screen& s = GetEngine().GetScreen();
  const float f = ScaleFactor();
  return {0, 0, static_cast<float>(s.width) / f, static_cast<float>(s.height) / f};
}

Camera* Canvas::EventCamera() const {
  if (Camera* c = worldCamera.Get()) return c;
  return KindIfAttached() ? GetEngine().GetScreen().MainCamera() : nullptr;
}

bool Canvas::IsNested() const {
  if (!KindIfAttached()) return false;
  for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (o->GetComponent<Canvas>()) return true;
  return false;
}

void Canvas::OnEnabled() {
  GetEngine().Ui().NoteCanvasChange();
  if (IsNested()) {
    GetEngine().Ui().NoteChange();
    return;
  }
  GetEngine().Ui().AddCanvas(*this);
  registered_ = true;
  elements_.reserve(64);
  hits_.reserve(64);
}

void Canvas::OnDisabled() {
  GetEngine().Ui().NoteCanvasChange();
  // Tests what OnEnabled did rather than IsNested(), whose answer may differ if the object was
  // reparented since.
  if (registered_) GetEngine().Ui().RemoveCanvas(*this);
  else GetEngine().Ui().NoteChange();
  registered_ = false;
  elements_.clear();
  hits_.clear();
  seenUiEpoch_ = 0;
}

const std::vector<UiElement>& Canvas::Elements() {
  Refresh();
  return elements_;
}

void Canvas::Refresh() {
  if (!registered_) return;
  Engine& engine = GetEngine();
  const Screen& s = engine.GetScreen();
  if (seenChanges_ == changes_ && seenUiEpoch_ == engine.Ui().Epoch() && seenTransformEpoch_ == engine.LayoutEpoch() &&
      seenWidth_ == s.width && seenHeight_ == s.height)
    return;
  Rebuild();
  // Arranging layout groups changes rectangles: what is seen is the state after the rebuild.
  seenChanges_ = changes_;
  // Read after Rebuild; values taken before it would already be stale once Arrange moved children,
  // and the next Refresh would rebuild again.
  seenUiEpoch_ = engine.Ui().Epoch();
  seenTransformEpoch_ = engine.LayoutEpoch();
  seenWidth_ = s.width;
  seenHeight_ = s.height;
}

void Canvas::Rebuild() {
  elements_.clear();
  hits_.clear();
  WalkState state{1.0f, true, true, false, Rect{}, 0, nullptr};
  Walk(Owner(), CanvasRect(), state, true);
}

void Canvas::Walk(SceneObject& object, const Rect& parentRect, WalkState state, bool isRoot) {
  if (!object.ActiveInHierarchy()) return;
  auto* rt = object.GetComponent<RectTransform>();
  // The root takes the canvas area whatever its own RectTransform says. An object without a
  // RectTransform adds no element but hands its parent's rectangle on to its children.
  const Rect rect = isRoot ? CanvasRect() : (rt ? rt->RectIn(parentRect) : parentRect);
  // Groups of alpha 0.5 inside 0.5 give 0.25; if the inner one ignores its parents, 0.5. Ignoring
  // resets only these three values: clip, depth and selectable are still inherited.
  if (auto* g = LiveComponent<CanvasGroup>(object)) {
    if (g->IgnoreParentGroups()) {
      state.alpha = g->Alpha();
      state.interactable = g->Interactable();
      state.blocks = g->BlocksRaycasts();
    } else {
      state.alpha *= g->Alpha();
      state.interactable = state.interactable && g->Interactable();
      state.blocks = state.blocks && g->BlocksRaycasts();
    }
  }
  if (auto* sel = LiveComponent<Selectable>(object)) state.selectable = sel;
  if (rt) {
    UiElement e;
    e.object = &object;
    e.rect = rt;
    e.graphic = LiveComponent<Graphic>(object);
    if (e.graphic) {
      e.image = ComponentCast<Image>(*e.graphic);
      e.text = ComponentCast<Text>(*e.graphic);
    }
    e.selectable = state.selectable;
    e.worldRect = rect;
    e.clip = state.clip;
    e.clipped = state.clipped;
    e.alpha = state.alpha;
    e.depth = state.depth;
    e.interactable = state.interactable && (!state.selectable || state.selectable->Interactable());
    e.blocksRaycasts = state.blocks;
    if (e.graphic && e.graphic->RaycastTarget() && state.blocks) {
      // Only the unmasked part takes hits. The index stored is the one this element gets from the
      // push_back below, so this must come first.
      const Rect hit = state.clipped ? Intersect(rect, state.clip) : rect;
      if (hit.width > 0 && hit.height > 0) hits_.push_back({hit, static_cast<uint32_t>(elements_.size())});
    }
    elements_.push_back(e);
  }
  // Set after the element is stored, so a mask clips its descendants and not its own graphic.
  if (LiveComponent<RectMask>(object)) {
    state.clip = state.clipped ? Intersect(state.clip, rect) : rect;
    state.clipped = true;
  }
  // Must run before the recursion, which reads the children's rectangles.
  if (auto* layout = LiveComponent<LayoutGroup>(object)) layout->Arrange(rect);
  ++state.depth;
  for (size_t i = 0; i < object.ChildCount(); ++i) Walk(object.Child(i), rect, state, false);
}

bool Canvas::Raycast(Vector2 screen, RaycastResult& out) {
  Refresh();
  if (!registered_) return false;
  const Vector2 p = ScreenToCanvas(screen);
  const HitEntry* hits = hits_.data();
  // Later elements are drawn on top, so the search runs backwards and the first match is the
  // topmost.
  for (size_t i = hits_.size(); i-- > 0;) {
    const Rect& r = hits[i].rect;
    // The right and top edges are excluded, so a point on the edge shared by two neighbours hits
    // only one of them.
    if (p.x >= r.x && p.x < r.x + r.width && p.y >= r.y && p.y < r.y + r.height) {
      const UiElement& e = elements_[hits[i].element];
      out.gameObject = e.object;
      out.source = RaycastResult::Source::Interface;
      out.camera = EventCamera();
      out.distance = 0;
      out.worldPosition = Vector3(p.x, p.y, 0);
      out.worldNormal = Vector3(0, 0, -1);
      out.screenPosition = screen;
      out.sortingOrder = sortOrder_;
      // This is the position in drawing order, not the nesting level in UiElement::depth.
      out.depth = static_cast<int>(hits[i].element);
      return true;
    }
  }
  return false;
}

}  // namespace yg
