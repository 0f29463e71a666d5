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

void Node::SortConnections() {
  const auto byColumn = [](const Point& a, const Point& b) { return a.x < b.x; };
  std::ranges::stable_sort(incomingPoints, byColumn);
  std::ranges::stable_sort(outgoingPoints, byColumn);
}

void Node::Describe(KindBuilder<Node>& k) {
  k.Field("point", &Node::point);
  k.Field("incomingPoints", &Node::incomingPoints);
  k.Field("outgoingPoints", &Node::outgoingPoints);
  k.Field("blueprint", &Node::blueprint);
  k.Field("position", &Node::position);
}

}  // namespace yg
