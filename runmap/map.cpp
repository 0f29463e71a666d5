/*
 * Answers lookups on a finished map by scanning its node list and following the points that nodes
 * store as links. Links resolve through GetNode, so one that leads nowhere becomes a null entry in
 * the result. The lists returned share the map's own nodes, so changing a node through them
 * changes the map.
 */
#include "runmap/map.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/array_utility.h"
#include "platform/engine/engine.h"
#include "platform/log/logger.h"
#include "platform/reflect.h"
#include "runmap/map_config.h"
#include "runmap/runmap_codecs.h"

namespace yg {

Map::Map(NodeList nodes, MapConfig* config) : nodes_(std::move(nodes)), config_(config) {}

std::shared_ptr<Node> Map::GetNode(Point point) const {
  for (const auto& node : nodes_)
    if (node && node->point == point) return node;
  return nullptr;
}

Map::NodeList Map::GetNodes(std::span<const Point> points) const {
  NodeList out;
  out.reserve(points.size());
  for (const Point& p : points) out.push_back(GetNode(p));
  return out;
}

Map::NodeList Map::GetOutgoingNodes(Point point, Logger* log, const Object* context) const {
  const std::shared_ptr<Node> node = GetNode(point);
  if (!node) {
    const std::string message = fmt::format("Couldn't find node at {} / {}", point.x, point.y);
    MapConfig* config = config_.Get();
    // The fallbacks are independent: the config replaces a missing context even when the caller
    // gave a log, and its engine's log is used only when none was given.
    if (!context) context = config;
    if (!log && config && config->GetEngine()) log = &config->GetEngine()->Log();
    if (log) log->Error(message, context);
    else StderrSink().Write({LogLevel::Error, message, {}});  // a map of no engine, asked by no one that has one
    return {};
  }
  return GetNodes(node->outgoingPoints);
}

int Map::GetOutgoingNodesNumber(Point point) const {
  NodeList outgoing = GetOutgoingNodes(point);
  // Nulls go first, or they would count as a destination. Sorting the pointers then puts repeats
  // side by side, as std::unique drops only adjacent ones: A, B, A, null counts as 2.
  std::erase(outgoing, nullptr);
  std::sort(outgoing.begin(), outgoing.end());
  return static_cast<int>(std::unique(outgoing.begin(), outgoing.end()) - outgoing.begin());
}

std::shared_ptr<Node> Map::GetRandomFirstNode() const {
  NodeList first;
  for (const auto& node : nodes_)
    if (node && node->point.y == 0) first.push_back(node);
  return ArrayUtility::RandomItem(first);
}

std::shared_ptr<Map> Map::Shared() {
  // The lock fails when no shared_ptr owns this map, for example one on the stack. The copy then
  // has its own list but points to the same nodes.
  if (std::shared_ptr<Map> owner = weak_from_this().lock()) return owner;
  return std::make_shared<Map>(nodes_, config_.Get());
}

void Map::Describe(KindBuilder<Map>& k) {
  k.Property<NodeList>(
      "nodes", [](const Map& m) { return m.nodes_; }, [](Map& m, NodeList nodes) { m.nodes_ = std::move(nodes); });
  k.Property<Ref<MapConfig>>(
      "config", [](const Map& m) { return m.config_; }, [](Map& m, Ref<MapConfig> config) { m.config_ = std::move(config); });
}

}  // namespace yg
