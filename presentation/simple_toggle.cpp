/*
 * Writes back the opposite of the target's own active flag, so two calls cancel out; an unset
 * target is ignored.
 */
#include "presentation/simple_toggle.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void SimpleToggle::Toggle() {
  if (!activated.Value()) return;
  if (SceneObject* o = objectToToggle.Get()) o->SetActive(!o->ActiveSelf());
}

void SimpleToggle::Describe(KindBuilder<SimpleToggle>& k) {
  k.Field("objectToToggle", &SimpleToggle::objectToToggle);
  k.Field("activated", &SimpleToggle::activated);
  k.Op("Toggle", &SimpleToggle::Toggle);
}

}  // namespace yg
