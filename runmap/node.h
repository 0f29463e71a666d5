#pragma once
// Node: one node of the run map, its grid position, kind and connections.

#include <vector>

#include "platform/math/vector.h"
#include "platform/object/object.h"
#include "runmap/node_blueprint.h"
#include "runmap/point.h"

namespace yg {

template <typename T>
class KindBuilder;

// Connections are held twice, as points: an outgoing point on the lower node and an incoming
// point on the upper one. Maps share their nodes through std::shared_ptr<Node>.
class Node {
 public:
  Node() = default;
  // A node at `point` of kind `blueprint` (may be null), drawn at (point.x, point.y).
  Node(Point point, NodeBlueprint* blueprint);

  // Grid position, unique within a map.
  Point point;
  // Nodes one layer below that lead here; never the same point twice.
  std::vector<Point> incomingPoints;
  // Nodes one layer above this node leads to; never the same point twice. In a finished map
  // sorted by ascending x, so outgoing node i is the i-th connection from the left.
  std::vector<Point> outgoingPoints;
  // The node's kind; none when the layer's table yielded none.
  Ref<NodeBlueprint> blueprint;
  // Drawing position in grid units, (x, y) of the point at creation.
  Vector2 position;

  int NumberOfIncomings() const { return static_cast<int>(incomingPoints.size()); }
  int NumberOfOutgoings() const { return static_cast<int>(outgoingPoints.size()); }

  // Appends `p` unless an equal point is already there.
  void AddIncoming(Point p);
  void AddOutgoing(Point p);
  // Removes every point equal to `p`.
  void RemoveIncoming(Point p);
  void RemoveOutgoing(Point p);
  // True when both lists are empty.
  bool HasNoConnections() const { return incomingPoints.empty() && outgoingPoints.empty(); }
  // Orders both lists by ascending x; points with equal x keep their order.
  void SortConnections();

  // Describes the record's fields; registered as the record kind "Node".
  static void Describe(KindBuilder<Node>& k);
};

}  // namespace yg
