/*
 * Places a group's children by writing their rect transforms: one pass counts them for the equal
 * share, a second sets anchors, size and position. Enabling or disabling the group moves nothing
 * itself and only notes a change at its object.
 */
#include "platform/ui/layout_group.h"

#include "platform/engine/engine.h"
#include "platform/engine/scene_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_world.h"

namespace yg {

void LayoutGroup::OnEnabled() { GetEngine().Ui().NoteChangeAt(Owner()); }
void LayoutGroup::OnDisabled() { GetEngine().Ui().NoteChangeAt(Owner()); }

void LayoutGroup::Arrange(const Rect& own) {
  const SceneObject& self = Owner();
  const bool horizontal = Horizontal();
  const float innerW = own.width - padding.left - padding.right;
  const float innerH = own.height - padding.top - padding.bottom;
  int count = 0;
  // Must use the same test as the placing loop, or the shares would not match the children placed.
  // Returning on zero also protects the division by count.
  for (const auto& child : self.Children())
    if (child->ActiveSelf() && child->GetComponent<RectTransform>()) ++count;
  if (count == 0) return;
  const float along = horizontal ? innerW : innerH;
  const bool control = horizontal ? childControlWidth : childControlHeight;
  const bool expand = horizontal ? childForceExpandWidth : childForceExpandHeight;
  const bool crossControl = horizontal ? childControlHeight : childControlWidth;
  const bool crossExpand = horizontal ? childForceExpandHeight : childForceExpandWidth;
  // Three children in 320 pixels with spacing 10 get (320 - 20) / 3 = 100 each.
  const float share = (along - spacing * static_cast<float>(count - 1)) / static_cast<float>(count);

  float cursor = 0;  // distance from the start edge (left, or top) inside the padding
  const size_t n = self.ChildCount();
  for (size_t k = 0; k < n; ++k) {
    const size_t i = reverseArrangement ? n - 1 - k : k;
    SceneObject& child = self.Child(i);
    if (!child.ActiveSelf()) continue;
    auto* rt = child.GetComponent<RectTransform>();
    if (!rt) continue;
    Vector2 size = rt->SizeDelta();
    // References into size, so the writes below reach SetSizeDelta.
    float& alongSize = horizontal ? size.x : size.y;
    float& crossSize = horizontal ? size.y : size.x;
    if (control && expand) alongSize = share > 0 ? share : 0;
    if (crossControl && crossExpand) crossSize = horizontal ? innerH : innerW;
    // Top-left of the child relative to the group's top-left corner (y downwards).
    const float left = padding.left + (horizontal ? cursor : 0);
    const float top = padding.top + (horizontal ? 0 : cursor);
    const Vector2 pivot = rt->Pivot();
    rt->SetAnchorMin({0, 1});
    rt->SetAnchorMax({0, 1});
    rt->SetSizeDelta(size);
    // A 100 by 40 child at left 10, top 5 with a centred pivot lands at (60, -25); y is negative
    // because the anchor is the top edge.
    rt->SetAnchoredPosition({left + size.x * pivot.x, -(top + size.y * (1 - pivot.y))});
    cursor += alongSize + spacing;
  }
}

}  // namespace yg
