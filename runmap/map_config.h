#pragma once
// MapConfig: the authored shape of the maps generated for a biome.

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/data_asset.h"
#include "platform/math/vector.h"
#include "runmap/map_layer.h"

namespace yg {

template <typename T>
class KindBuilder;

class MapConfig : public DataAsset {
 public:
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "MapConfig"; }
  // Describes its authored fields.
  static void Describe(KindBuilder<MapConfig>& k);

  // Inclusive range (x least, y most) of the number of nodes in the layer below the boss.
  Vector2Int numberOfPreBossNodes;
  // Generation accepts a set of paths once layer 1 uses at most this many distinct columns.
  int minNumberOfStartingNodes = 0;
  // One entry per layer, from layer 0 (start) to the last layer (boss).
  std::vector<MapLayer> layers;

  // Bounds of a config, so that generation stays small (a map of tens of nodes is the
  // intent; these leave a wide margin).
  static constexpr int kMaxGridWidth = 64;
  static constexpr int kMaxLayers = 1000;

  // Columns of every layer: the larger of numberOfPreBossNodes.y and minNumberOfStartingNodes.
  int GridWidth() const;

  // Why no playable map can be generated from this config (fewer than four layers or more
  // than kMaxLayers, a layer without a table or with an empty one, numberOfPreBossNodes.x
  // below 1 or above .y, minNumberOfStartingNodes below 0, a grid narrower than two columns
  // or wider than kMaxGridWidth), or an empty string when a map can be generated. The
  // generator refuses such a config and `yggrun validate` reports it.
  std::string RunProblem() const;
};

}  // namespace yg
