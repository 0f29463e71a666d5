/*
 * Moves the player's node along the run map: StartRun puts it on a random first node, and Advance
 * follows one chosen connection. The map and the position live in the two objects passed in, so
 * StartRun has to come before Advance. A missing map throws at the start but is only logged when
 * advancing.
 */
#include "runmap/map_travel.h"

#include <stdexcept>

#include <fmt/format.h>

#include "platform/log/logger.h"

namespace yg {

std::shared_ptr<Node> MapTravel::StartRun(MapObject& mapObject, NodeObject& playerNode, bool generateMap) {
  // Without generation the run uses the map already held, such as one given through SetMap.
  if (generateMap) mapObject.GenerateMap();
  const std::shared_ptr<Map>& map = mapObject.Map();
  // No map has no first node: the run cannot start, as on an empty map.
  if (!map) throw std::runtime_error("RandomItem() Error");
  std::shared_ptr<Node> first = map->GetRandomFirstNode();
  playerNode.node = first;
  return first;
}

std::shared_ptr<Node> MapTravel::Advance(MapObject& mapObject, NodeObject& playerNode, int pathIndex, Logger& log,
                                         const Object* context) {
  const std::shared_ptr<Map>& map = mapObject.Map();
  if (!map) {
    log.Warning("There is no map to advance on", context);
    return nullptr;
  }
  if (!playerNode.node) {
    log.Warning("There is no current map node to advance from", context);
    return nullptr;
  }
  const Map::NodeList outgoing = map->GetOutgoingNodes(playerNode.node->point, &log, context);
  if (outgoing.empty()) {
    log.Info("Map has no more OutgoingNodes !", context);
    return nullptr;
  }
  // Zero-based: with two ways onward, 0 and 1 are accepted.
  if (pathIndex < 0 || pathIndex >= static_cast<int>(outgoing.size())) {
    log.Warning(fmt::format("Map has no outgoing node {} from node {} / {} ({} way(s) onward)", pathIndex,
                            playerNode.node->point.x, playerNode.node->point.y, outgoing.size()),
                context);
    return nullptr;
  }
  // One index serves both lists, which pairs each point with its looked-up node.
  const Point& to = playerNode.node->outgoingPoints[static_cast<size_t>(pathIndex)];
  const std::shared_ptr<Node>& next = outgoing[static_cast<size_t>(pathIndex)];
  if (!next) {
    // A connection to a point the map has no node at: the player stays where it is.
    log.Error(fmt::format("Couldn't find node at {} / {}", to.x, to.y), context);
    return nullptr;
  }
  // The only assignment in Advance, so every earlier return leaves the position unchanged.
  playerNode.node = next;
  return playerNode.node;
}

}  // namespace yg
