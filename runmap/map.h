#pragma once
// Map: a finished run map, its connected nodes and the lookups the game makes on them.

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/object/object.h"
#include "runmap/map_config.h"
#include "runmap/node.h"
#include "runmap/point.h"

namespace yg {

template <typename T>
class KindBuilder;
class Logger;

// Holds only nodes with at least one connection, ordered by layer then column (layer 0
// first). A generated map has one node in layer 0 (the start) and one in the last layer (the
// boss); every connection joins layer y to layer y + 1, at most one column apart except out
// of the start and into the boss, and no two connections cross.
//
// A map is an engine object so that a signal can pass it to an operation wired in content;
// it is owned through std::shared_ptr (MapObject, MapCreator, the generator's result).
class Map : public Object, public std::enable_shared_from_this<Map> {
 public:
  using NodeList = std::vector<std::shared_ptr<Node>>;

  Map() = default;
  // A map of `nodes` generated from `config`.
  Map(NodeList nodes, MapConfig* config);
  std::string_view KindName() const override { return "Map"; }

  const NodeList& Nodes() const { return nodes_; }
  // The config the map was generated from (may be null).
  MapConfig* Config() const { return config_.Get(); }
  void SetConfig(MapConfig* config) { config_ = config; }

  // The first node whose point equals `point`, or nullptr.
  std::shared_ptr<Node> GetNode(Point point) const;
  // GetNode of each point, in order; a point without a node gives nullptr at its place.
  NodeList GetNodes(std::span<const Point> points) const;
  // The nodes of the found node's outgoing points, left to right. When no node has `point`,
  // logs the error "Couldn't find node at {x} / {y}" and returns an empty list: to `log` when
  // given (about `context`, the config when none), else to the log of the config's engine.
  NodeList GetOutgoingNodes(Point point, Logger* log = nullptr, const Object* context = nullptr) const;
  // The number of distinct nodes in GetOutgoingNodes(point).
  int GetOutgoingNodesNumber(Point point) const;
  // A uniformly random node of layer 0 (ArrayUtility::RandomItem); throws "RandomItem() Error"
  // when layer 0 has none.
  std::shared_ptr<Node> GetRandomFirstNode() const;

  // The shared owner of this map, or a new shared copy (same nodes) when it has none.
  std::shared_ptr<Map> Shared();

  // Describes the record's fields ("nodes", "config"); registered as the record kind "Map".
  static void Describe(KindBuilder<Map>& k);

 private:
  NodeList nodes_;
  Ref<MapConfig> config_;
};

}  // namespace yg
