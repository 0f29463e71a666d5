/*
 * Describes the table's rows as a single authored field.
 */
#include "runmap/blueprint_layer_object.h"

#include "platform/reflect.h"

namespace yg {

void BlueprintLayerObject::Describe(KindBuilder<BlueprintLayerObject>& k) {
  k.Field("layer", &BlueprintLayerObject::layer);
}

}  // namespace yg
