#pragma once
// MapLayer: one layer of a map config, naming the table its nodes draw their kind from.

#include "platform/object/object.h"
#include "runmap/blueprint_layer_object.h"

namespace yg {

template <typename T>
class KindBuilder;
class NodeBlueprint;

struct MapLayer {
  Ref<BlueprintLayerObject> blueprintLayerObject;

  // A blueprint drawn from the table in proportion to the rows' chances (one float draw of
  // the engine's global generator in [0, sum]); nullptr for a missing or empty table, or a
  // chosen row without blueprint.
  NodeBlueprint* GetRandomBlueprint() const;

  // Describes the record's fields; registered as the record kind "MapLayer".
  static void Describe(KindBuilder<MapLayer>& k);
};

}  // namespace yg
