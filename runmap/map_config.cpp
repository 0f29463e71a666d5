/*
 * Derives the grid width and tells whether a config can give a map. The checks run in order and
 * stop at the first failure, returning a text that names the config and the problem. The generator
 * asks before it builds a grid, so its later steps rely on these limits.
 */
#include "runmap/map_config.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/reflect.h"

namespace yg {

// At least numberOfPreBossNodes.y wide, so each path can begin in a column of its own below the
// boss. With y 4 and a minimum of 6 the grid has 6 columns.
int MapConfig::GridWidth() const { return std::max(numberOfPreBossNodes.y, minNumberOfStartingNodes); }

std::string MapConfig::RunProblem() const {
  const int layerCount = static_cast<int>(layers.size());
  // The walks run from the layer below the boss down to layer 1: with three layers or fewer
  // there is no layer in between to walk through.
  if (layerCount < 4)
    return fmt::format("MapConfig {} has {} layers; a map needs at least 4 (start, two or more, boss)", Name(),
                       layerCount);
  if (layerCount > kMaxLayers)
    return fmt::format("MapConfig {} has {} layers; at most {} are allowed", Name(), layerCount, kMaxLayers);
  // The number of paths is drawn from x to y inclusive, so an x of 0 could give a map without any
  // connected node.
  if (numberOfPreBossNodes.x < 1)
    return fmt::format("MapConfig {} has numberOfPreBossNodes.x {}; at least 1 path is needed", Name(),
                       numberOfPreBossNodes.x);
  // Equal values pass and fix the number of paths: (3, 3) gives 3 every time.
  if (numberOfPreBossNodes.y < numberOfPreBossNodes.x)
    return fmt::format("MapConfig {} has numberOfPreBossNodes ({}, {}); y must not be below x", Name(),
                       numberOfPreBossNodes.x, numberOfPreBossNodes.y);
  if (minNumberOfStartingNodes < 0)
    return fmt::format("MapConfig {} has minNumberOfStartingNodes {}; it must not be negative", Name(),
                       minNumberOfStartingNodes);
  // One column would put the boss of an odd width at column 1, outside the grid.
  if (GridWidth() < 2) return fmt::format("MapConfig {} has a grid width of {}; at least 2 is needed", Name(), GridWidth());
  if (GridWidth() > kMaxGridWidth)
    return fmt::format("MapConfig {} has a grid width of {} (the larger of numberOfPreBossNodes.y and "
                       "minNumberOfStartingNodes); at most {} is allowed",
                       Name(), GridWidth(), kMaxGridWidth);
  // The start and boss layers need a table as well, because the generator draws a blueprint for
  // every column of every layer. The layer numbers in the messages count from 0.
  for (int i = 0; i < layerCount; ++i) {
    const BlueprintLayerObject* table = layers[static_cast<size_t>(i)].blueprintLayerObject.Get();
    if (!table) return fmt::format("MapConfig {} layer {} has no blueprint table", Name(), i);
    if (table->layer.empty())
      return fmt::format("MapConfig {} layer {} has an empty blueprint table ({})", Name(), i, table->Name());
  }
  return {};
}

void MapConfig::Describe(KindBuilder<MapConfig>& k) {
  k.Field("numberOfPreBossNodes", &MapConfig::numberOfPreBossNodes);
  k.Field("minNumberOfStartingNodes", &MapConfig::minNumberOfStartingNodes);
  k.Field("layers", &MapConfig::layers);
}

}  // namespace yg
