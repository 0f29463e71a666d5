#pragma once
// MapObject: the data asset holding the current run's map, shared by the level side and the
// map screens; it outlives every level scene.

#include <memory>
#include <string_view>

#include "platform/engine/data_asset.h"
#include "platform/engine/run_state.h"
#include "runmap/map.h"
#include "runmap/map_config.h"
#include "runmap/map_generator.h"

namespace yg {

template <typename T>
class KindBuilder;

class MapObject : public DataAsset {
 public:
  // A copy keeps the authored fields and the current map; it has a generator of its own.
  using DataAsset::DataAsset;
  std::string_view KindName() const override { return "MapObject"; }
  // Describes its fields ("map", "generationConfig") and the operations wiring may call
  // (GenerateMap, GenerateMap(config), DeleteMap, SetMap(map)).
  static void Describe(KindBuilder<MapObject>& k);

  // The config GenerateMap() uses.
  Ref<MapConfig> generationConfig;

  // The current map; empty until generated or set.
  const std::shared_ptr<yg::Map>& Map() const { return map_; }
  // map = generator.GenerateMap(generationConfig); a missing config leaves it empty (logged).
  void GenerateMap();
  // The same with `config`.
  void GenerateMap(MapConfig* config);
  // Empties the map.
  void DeleteMap() { map_.reset(); }
  // Replaces the map (wired to MapCreator.OnMapGenerated, or set by tools).
  void SetMap(std::shared_ptr<yg::Map> map) { map_ = std::move(map); }

  // The generator created with the asset and reused for every map.
  MapGenerator& Generator() { return state_->generator; }

 private:
  // Authored (the "map" field) and shared by copies.
  std::shared_ptr<yg::Map> map_;
  // The generator's working grid and paths are this asset's own.
  struct State {
    MapGenerator generator;
  };
  RunState<State> state_;
};

}  // namespace yg
