/*
 * Generates a map from the config on request and hands the result to the signal's listeners.
 */
#include "runmap/map_creator.h"

#include "platform/engine/engine.h"
#include "platform/reflect.h"

namespace yg {

void MapCreator::GenerateMap() {
  generator_->SetLog(&GetEngine().Log(), this);
  const std::shared_ptr<Map> map = generator_->GenerateMap(config.Get());
  // Raised after a failed generation too, so listeners must accept a null map.
  OnMapGenerated.Invoke(map);
}

void MapCreator::Describe(KindBuilder<MapCreator>& k) {
  k.Field("config", &MapCreator::config);
  k.Field("OnMapGenerated", &MapCreator::OnMapGenerated);
  k.Op("GenerateMap", &MapCreator::GenerateMap);
}

}  // namespace yg
