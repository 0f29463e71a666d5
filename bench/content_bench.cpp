// Loading content folders: the test folders and the game's own content. The time
// column is the load time in milliseconds.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "app/scenarios/game_content.h"
#include "app/scenarios/large_content.h"
#include "platform/engine.h"

namespace yg {
namespace {

void LoadFolder(benchmark::State& state, const std::filesystem::path& folder) {
  ContentStats stats;
  size_t errors = 0;
  for (auto _ : state) {
    Engine engine;
    errors = LoadGameContent(engine, folder, &stats).size();
    benchmark::DoNotOptimize(stats);
  }
  state.counters["files"] = stats.files;
  state.counters["objects"] = stats.objects;
  state.counters["assets"] = stats.assets;
  state.counters["errors"] = static_cast<double>(errors);
}

void BM_ContentLoadGame(benchmark::State& state) { LoadFolder(state, DefaultContentFolder()); }
BENCHMARK(BM_ContentLoadGame)->Unit(benchmark::kMillisecond);

void BM_ContentLoadTestFolders(benchmark::State& state) {
  ContentStats total;
  for (auto _ : state) {
    total = {};
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(YG_SOURCE_DIR) / "tests/content")) {
      if (!entry.is_directory()) continue;
      Engine engine;
      ContentStats stats;
      LoadGameContent(engine, entry.path(), &stats);
      total.files += stats.files;
      total.objects += stats.objects;
    }
  }
  state.counters["files"] = total.files;
  state.counters["objects"] = total.objects;
}
BENCHMARK(BM_ContentLoadTestFolders)->Unit(benchmark::kMillisecond);

// Generated content of N objects (references by path, trees at the depth limit, template
// chains): the time per object should stay about the same from 10,000 to 100,000.
void BM_ContentLoadLarge(benchmark::State& state) {
  const auto files = scenarios::LargeContent(static_cast<int>(state.range(0)));
  size_t errors = 0;
  ContentStats stats;
  for (auto _ : state) {
    Engine engine;
    RegisterGameKinds(engine.Types());
    ContentLoader loader(engine);
    errors = loader.LoadTexts(files).size();
    stats = loader.Stats();
  }
  state.counters["objects"] = stats.objects;
  state.counters["errors"] = static_cast<double>(errors);
  state.counters["per_object"] = benchmark::Counter(static_cast<double>(stats.objects),
                                                    benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ContentLoadLarge)->Arg(10'000)->Arg(30'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace yg
