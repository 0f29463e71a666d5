/*
 * Keeps one current map and replaces it through a single path: the overload without argument
 * forwards its configured config, and the asset's own generator builds the result.
 */
#include "runmap/map_object.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"
#include "runmap/runmap_codecs.h"

namespace yg {

void MapObject::GenerateMap() { GenerateMap(generationConfig.Get()); }

void MapObject::GenerateMap(MapConfig* config) {
  // Set again before each generation, so messages carry this asset as context; without an engine
  // the log is null.
  state_->generator.SetLog(GetEngine() ? &GetEngine()->Log() : nullptr, this);
  // A failed generation returns nullptr, which also drops the former map.
  map_ = state_->generator.GenerateMap(config);
}

void MapObject::Describe(KindBuilder<MapObject>& k) {
  k.Property<std::shared_ptr<yg::Map>>(
      "map", [](const MapObject& o) { return o.map_; },
      [](MapObject& o, std::shared_ptr<yg::Map> map) { o.map_ = std::move(map); });
  k.Field("generationConfig", &MapObject::generationConfig);
  k.Op("GenerateMap", static_cast<void (MapObject::*)()>(&MapObject::GenerateMap));
  k.Op("GenerateMap", static_cast<void (MapObject::*)(MapConfig*)>(&MapObject::GenerateMap));
  k.Op("DeleteMap", &MapObject::DeleteMap);
  // A map passed by wiring (MapCreator.OnMapGenerated) is shared with its sender.
  k.Call<yg::Map*>("SetMap", [](MapObject& o, yg::Map* map) { o.SetMap(map ? map->Shared() : nullptr); });
}

}  // namespace yg
