#include "runmap/runmap_kinds.h"

#include "platform/reflect.h"
#include "runmap/blueprint_layer.h"
#include "runmap/blueprint_layer_object.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/map_creator.h"
#include "runmap/map_layer.h"
#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_blueprint.h"
#include "runmap/node_object.h"
#include "runmap/point.h"
#include "runmap/runmap_codecs.h"
#include "runmap/map_rendering.h"
#include "runmap/map_rendering_base.h"
#include "runmap/map_rendering_no_centered.h"
#include "runmap/polyline_updater.h"
#include "runmap/ui_map.h"
#include "runmap/ui_map_movement.h"

namespace yg {

void RegisterRunmapKinds(TypeRegistry& types) {
  // Node kinds and their weighted tables.
  types.Register<NodeBlueprint>("NodeBlueprint");
  types.Register<BlueprintLayer>("BlueprintLayer");
  types.Register<BlueprintLayerObject>("BlueprintLayerObject");
  types.Register<MapLayer>("MapLayer");
  types.Register<MapConfig>("MapConfig");

  // The finished map's records, then the holders of the current map and node.
  types.Register<Point>("Point");
  types.Register<Node>("Node");
  types.Register<Map>("Map");
  types.Register<NodeObject>("NodeObject");
  types.Register<MapObject>("MapObject");
  types.Register<MapCreator>("MapCreator");

  // Drawings of the map: 3D branches ahead of the player and the map screen's picture.
  types.Register<PolylineUpdater>("PolylineUpdater");
  types.Register<MapRenderingBase>("MapRenderingBase");
  types.Register<MapRendering>("MapRendering");
  types.Register<MapRenderingNoCentered>("MapRenderingNoCentered");
  types.Register<UIMap>("UIMap");
  types.Register<UIMapMovement>("UIMapMovement");
}

}  // namespace yg
