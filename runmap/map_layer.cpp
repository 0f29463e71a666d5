#include "runmap/map_layer.h"

#include "foundation/array_utility.h"
#include "platform/reflect.h"
#include "runmap/node_blueprint.h"

namespace yg {

NodeBlueprint* MapLayer::GetRandomBlueprint() const {
  const BlueprintLayerObject* table = blueprintLayerObject.Get();
  if (!table) return nullptr;
  // The weighted draw walks the rows in stored order: the first row whose running total of
  // chances reaches the draw wins, so a draw on a boundary selects the earlier row.
  const BlueprintLayer* row = ArrayUtility::RandomProportionalSelection(table->layer);
  return row ? row->blueprint.Get() : nullptr;
}

void MapLayer::Describe(KindBuilder<MapLayer>& k) { k.Field("blueprintLayerObject", &MapLayer::blueprintLayerObject); }

}  // namespace yg
