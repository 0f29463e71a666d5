#pragma once
// BlueprintLayerObject: a weighted table of node blueprints, shareable by several map layers.

#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"
#include "runmap/blueprint_layer.h"

namespace yg {

template <typename T>
class KindBuilder;

class BlueprintLayerObject : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "BlueprintLayerObject"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<BlueprintLayerObject>& k);

  // The rows, in the order they are walked when drawing.
  std::vector<BlueprintLayer> layer;

  const std::vector<BlueprintLayer>& Layer() const { return layer; }
};

}  // namespace yg
