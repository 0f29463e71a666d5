#pragma once
// MapCreator: generates a map on request and passes it on through OnMapGenerated.

#include <string_view>

#include "platform/engine/component.h"
#include "runmap/map_config.h"
#include "runmap/map_event.h"
#include "platform/engine/run_state.h"
#include "runmap/map_generator.h"

namespace yg {

template <typename T>
class KindBuilder;

class MapCreator : public Component {
 public:
  static constexpr std::string_view kKindName = "MapCreator";
  // Describes its fields and the operations wiring may call (GenerateMap).
  static void Describe(KindBuilder<MapCreator>& k);

  // The config maps are generated from.
  Ref<MapConfig> config;
  // Raised with each generated map (none when `config` is missing or unfit).
  MapEvent OnMapGenerated;

  // Generates from `config` with its own generator and raises OnMapGenerated with the result.
  void GenerateMap();

  // The component's own generator.
  MapGenerator& Generator() { return *generator_; }

 private:
  // Run-time state: a copy starts with a generator of its own, not the original's grid.
  RunState<MapGenerator> generator_;
};

}  // namespace yg
