/*
 * Keeps the ordered node list of one route, rebuilt on request from the object's children; the
 * start and end are read from that list, so they follow its last rebuild.
 */
#include "levels/path.h"

#include <string>

#include "platform/engine/scene_object.h"
#include "platform/reflect.h"

namespace yg {

PathNode* Path::StartingNode() const { return nodes.empty() ? nullptr : nodes.front().Get(); }

PathNode* Path::EndNode() const { return nodes.empty() ? nullptr : nodes.back().Get(); }

void Path::GetNodes() {
  nodes.clear();
  // Children without a PathNode are skipped and use up no number: if the second of three has none,
  // the third becomes "Node 2".
  for (const auto& child : Owner().Children())
    if (PathNode* node = child->GetComponent<PathNode>()) nodes.emplace_back(node);
  if (!rename) return;
  for (size_t i = 0; i < nodes.size(); ++i) nodes[i]->Owner().SetName("Node " + std::to_string(i + 1));
}

void Path::ResetNodes() {
  // Entries whose node is unset are passed over.
  for (const auto& node : nodes)
    if (PathNode* n = node.Get()) n->ResetNode();
}

Color Path::GetColor() const { return isUpdated ? Color::green : Color::red; }

void Path::Describe(KindBuilder<Path>& k) {
  k.Field("nodes", &Path::nodes);
  k.Field("rename", &Path::rename);
  k.Field("isUpdated", &Path::isUpdated);
  k.Op("GetNodes", &Path::GetNodes);
  k.Op("ResetNodes", &Path::ResetNodes);
}

}  // namespace yg
