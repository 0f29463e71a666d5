#include "runmap/node.h"

#include <algorithm>

#include "platform/reflect.h"
#include "runmap/node_blueprint.h"

namespace yg {

Node::Node(Point point_, NodeBlueprint* blueprint_) : point(point_), blueprint(blueprint_), position(point_.Vector()) {}

void Node::AddIncoming(Point p) {
  if (std::ranges::find(incomingPoints, p) == incomingPoints.end()) incomingPoints.push_back(p);
}

void Node::AddOutgoing(Point p) {
  if (std::ranges::find(outgoingPoints, p) == outgoingPoints.end()) outgoingPoints.push_back(p);
}

void Node::RemoveIncoming(Point p) { std::erase(incomingPoints, p); }

void Node::RemoveOutgoing(Point p) { std::erase(outgoingPoints, p); }

namespace {
// Stable insertion sort by column: the lists hold a few points, and a stable sort of the
// library would take a temporary buffer from the heap for each.
void SortByColumn(std::vector<Point>& points) {
  for (size_t i = 1; i < points.size(); ++i) {
    const Point p = points[i];
    size_t j = i;
    for (; j > 0 && p.x < points[j - 1].x; --j) points[j] = points[j - 1];
    points[j] = p;
  }
}
}  // namespace

void Node::SortConnections() {
  SortByColumn(incomingPoints);
  SortByColumn(outgoingPoints);
}

void Node::Describe(KindBuilder<Node>& k) {
  k.Field("point", &Node::point);
  k.Field("incomingPoints", &Node::incomingPoints);
  k.Field("outgoingPoints", &Node::outgoingPoints);
  k.Field("blueprint", &Node::blueprint);
  k.Field("position", &Node::position);
}

}  // namespace yg
