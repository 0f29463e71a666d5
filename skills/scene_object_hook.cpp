/*
 * Writes the owning object into the shared value on each Publish; with no value assigned, it does
 * nothing.
 */
#include "skills/scene_object_hook.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void SceneObjectHook::Describe(KindBuilder<SceneObjectHook>& k) {
  k.Field("sceneObjectVariable", &SceneObjectHook::sceneObjectVariable);
}

void SceneObjectHook::Publish() {
  if (SharedObjectValue* value = sceneObjectVariable.Get()) value->SetValue(Ref<SceneObject>(&Owner()));
}

}  // namespace yg
