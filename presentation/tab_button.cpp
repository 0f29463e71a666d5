/*
 * Registers the button with its tab group on creation and reports clicks to it. The click raises
 * no signal itself: the group calls back Select and Deselect.
 */
#include "presentation/tab_button.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"
#include "presentation/tab_group.h"

namespace yg {

void TabButton::OnCreated() {
  // The search starts at the parent, so a group on the button's own object is not found; an
  // authored group skips it.
  if (!tabGroup)
    for (SceneObject* o = Owner().Parent(); o && !tabGroup; o = o->Parent()) tabGroup = o->GetComponent<TabGroup>();
  if (TabGroup* group = tabGroup.Get()) group->Subscribe(*this);
  else LogWarning("TabButton has no TabGroup");
}

void TabButton::OnPointerClick(PointerEventData&) {
  if (TabGroup* group = tabGroup.Get()) group->OnTabSelected(*this);
}

void TabButton::Describe(KindBuilder<TabButton>& k) {
  k.Field("tabGroup", &TabButton::tabGroup);
  k.Field("OnSelect", &TabButton::OnSelect);
  k.Field("OnDeselect", &TabButton::OnDeselect);
  k.Op("Select", &TabButton::Select);
  k.Op("Deselect", &TabButton::Deselect);
}

}  // namespace yg
