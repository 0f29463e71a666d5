#pragma once
// MapTravel: placing the player on a run's first node and advancing along the map. The level
// generator calls these at the run start and when a door is taken.

#include <memory>

#include "runmap/map_object.h"
#include "runmap/node.h"
#include "runmap/node_object.h"

namespace yg {

class Logger;
class Object;

class MapTravel {
 public:
  // Run start: when `generateMap`, mapObject.GenerateMap() first; then the player node =
  // a random node of the map's layer 0 (the start node of a generated map), returned.
  // Throws "RandomItem() Error" when there is no map or its layer 0 is empty (no run can start).
  static std::shared_ptr<Node> StartRun(MapObject& mapObject, NodeObject& playerNode, bool generateMap);

  // Advance: the player node = outgoing node `pathIndex` (0 is the leftmost) of the current
  // node, returned. When there is no way onward, logs "Map has no more OutgoingNodes !" as
  // information to `log` (with `context`), changes nothing and returns nullptr. A pathIndex
  // outside the outgoing nodes, or a missing map or player node, is logged as a warning and
  // changes nothing either.
  static std::shared_ptr<Node> Advance(MapObject& mapObject, NodeObject& playerNode, int pathIndex, Logger& log,
                                       const Object* context = nullptr);
};

}  // namespace yg
