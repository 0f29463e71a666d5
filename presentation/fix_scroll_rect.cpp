/*
 * Finds an outer scroll view once on creation, then passes all four drag phases on to it, so that
 * it sees a complete gesture.
 */
#include "presentation/fix_scroll_rect.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "platform/ui/scroll_rect.h"

namespace yg {

void FixScrollRect::OnCreated() {
  // Begins at the parent, so a scroll view on this same object is never picked. With none above,
  // the reference stays empty and drags are dropped.
  for (SceneObject* o = Owner().Parent(); o; o = o->Parent())
    if (auto* scroll = o->GetComponent<ScrollRect>()) {
      mainScroll_ = scroll;
      return;
    }
}

void FixScrollRect::OnInitializePotentialDrag(PointerEventData& e) {
  if (ScrollRect* s = mainScroll_.Get()) s->OnInitializePotentialDrag(e);
}
void FixScrollRect::OnBeginDrag(PointerEventData& e) {
  if (ScrollRect* s = mainScroll_.Get()) s->OnBeginDrag(e);
}
void FixScrollRect::OnDrag(PointerEventData& e) {
  if (ScrollRect* s = mainScroll_.Get()) s->OnDrag(e);
}
void FixScrollRect::OnEndDrag(PointerEventData& e) {
  if (ScrollRect* s = mainScroll_.Get()) s->OnEndDrag(e);
}

void FixScrollRect::Describe(KindBuilder<FixScrollRect>&) {}

}  // namespace yg
