#pragma once
// NodeObject: a data asset holding one map node; the player node asset is the node the
// player stands on, shared across scene loads by the level side and the map displays.

#include <memory>
#include <string_view>

#include "platform/engine/data_asset.h"
#include "runmap/node.h"

namespace yg {

template <typename T>
class KindBuilder;

class NodeObject : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "NodeObject"; }
  // Describes its fields.
  static void Describe(KindBuilder<NodeObject>& k);

  // A node of the current map (shared with it); empty until a run starts. A new map does not
  // clear it: it keeps the old map's node until the next run start.
  std::shared_ptr<Node> node;
};

}  // namespace yg
