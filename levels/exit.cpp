/*
 * Reports that a route was left here and then switches the exit off.
 */
#include "levels/exit.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

Vector3 Exit::Position() const { return GetTransform().Position(); }

void Exit::ExitTriggered() {
  // Raised before the deactivation, while the exit's object is still active.
  onExit.Invoke(this);
  Owner().SetActive(false);
}

void Exit::Describe(KindBuilder<Exit>& k) {
  k.Field("index", &Exit::index);
  k.Field("onExit", &Exit::onExit);
  k.Op("ExitTriggered", &Exit::ExitTriggered);
}

}  // namespace yg
