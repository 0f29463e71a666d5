/*
 * Copies the owner's transform position into whatever shared value the described field refers to.
 */
#include "foundation/position_linker.h"

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

void PositionLinker::Publish() {
  // Get() yields null when no value is there; the write is then skipped.
  if (SharedValue<Vector3>* value = position.Get()) value->SetValue(Owner().GetTransform().Position());
}

void PositionLinker::Describe(KindBuilder<PositionLinker>& k) { k.Field("position", &PositionLinker::position); }

}  // namespace yg
