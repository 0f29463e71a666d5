#pragma once
// Path: one route through a room, the path nodes of its object's children in order.

#include <string_view>
#include <vector>

#include "levels/path_node.h"
#include "platform/engine/component.h"

namespace yg {

template <typename T>
class KindBuilder;

class Path : public Component {
 public:
  static constexpr std::string_view kKindName = "Path";
  // Describes its authored fields and the operations wiring may call.
  static void Describe(KindBuilder<Path>& k);

  // The route's nodes, in route order.
  std::vector<Ref<PathNode>> nodes;
  // Rename the nodes "Node 1", "Node 2", ... when they are collected.
  bool rename = true;
  // Authoring flag shown as the route's colour.
  bool isUpdated = false;

  // The first node, or nullptr for an empty route.
  PathNode* StartingNode() const;
  // The last node, or nullptr for an empty route.
  PathNode* EndNode() const;

  // Rebuilds `nodes` from the direct children carrying a PathNode, in child order, renaming
  // their objects "Node " followed by their 1-based position when `rename` is set.
  void GetNodes();
  // ResetNode() on every node of the list.
  void ResetNodes();
  // Green when `isUpdated`, red otherwise.
  Color GetColor() const;
};

}  // namespace yg
