// Run map generation: one map of 15 layers and 7 columns from a config built in code.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>

#include "bench/alloc_counter.h"
#include "foundation/array_utility.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "runmap/blueprint_layer_object.h"
#include "runmap/map_config.h"
#include "runmap/map_generator.h"
#include "runmap/node_blueprint.h"

namespace yg {
namespace {

// 15 layers of a five-row table, numberOfPreBossNodes (3, 7) and 4 starting columns: a grid
// 7 wide whose first attempts are often refused, as a wide authored map's would be.
MapConfig& BuildConfig(Engine& engine) {
  auto& table = engine.Assets().Create<BlueprintLayerObject>("Table");
  const char* kinds[] = {"Battle", "Elite", "Merchant", "Mystery", "Jar"};
  const int chances[] = {45, 15, 10, 20, 10};
  for (int i = 0; i < 5; ++i) {
    BlueprintLayer row;
    row.blueprint = &engine.Assets().Create<NodeBlueprint>(kinds[i]);
    row.chance = chances[i];
    table.layer.push_back(row);
  }
  auto& config = engine.Assets().Create<MapConfig>("Wide");
  config.numberOfPreBossNodes = Vector2Int(3, 7);
  config.minNumberOfStartingNodes = 4;
  for (int i = 0; i < 15; ++i) {
    MapLayer layer;
    layer.blueprintLayerObject = &table;
    config.layers.push_back(layer);
  }
  return config;
}

void BM_MapGenerate15x7(benchmark::State& state) {
  Engine engine;
  MapConfig& config = BuildConfig(engine);
  MapGenerator generator;
  generator.SetLog(&engine.Log());
  GlobalRandom().Seed(1);
  ArrayUtility::SeedShuffle(1);
  std::int64_t attempts = 0;
  std::int64_t nodes = 0;
  const uint64_t before = bench::AllocationCount();
  for (auto _ : state) {
    std::shared_ptr<Map> map = generator.GenerateMap(&config);
    attempts += generator.Attempts();
    nodes += static_cast<std::int64_t>(map->Nodes().size());
    benchmark::DoNotOptimize(map);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.SetItemsProcessed(state.iterations());
  state.counters["attempts_per_map"] = static_cast<double>(attempts) / iterations;
  state.counters["nodes_per_map"] = static_cast<double>(nodes) / iterations;
  state.counters["allocs_per_map"] = static_cast<double>(bench::AllocationCount() - before) / iterations;
}
BENCHMARK(BM_MapGenerate15x7);

}  // namespace
}  // namespace yg
