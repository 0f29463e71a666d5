// The save system with 20 persistables (a character database of 5, an encyclopedia of 30
// entries, 10 shared values, 8 transforms): save and load against the same JSON written and
// parsed by nlohmann alone, the persistables making and reading their own texts on both sides.
// Flushing to the disk is left out of both and measured on its own.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <nlohmann/json.hpp>

#include "app/scenarios/game_content.h"
#include "persistence/persistable.h"
#include "persistence/save_system.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/reflect.h"
#include "progression/character_data_database.h"
#include "progression/encyclopedia_entry_database.h"

namespace yg {
namespace {

namespace fs = std::filesystem;

// A data folder of its own, and the world the save system keeps.
struct SaveWorld {
  SaveWorld() {
    folder = fs::temp_directory_path() / ("yggrun-save-bench-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    Application().persistentDataPath = folder;
    RegisterGameKinds(engine.Types());
    file = &engine.Assets().Create<SaveFile>("PlayerFile");
    system = &engine.Assets().Create<SaveSystem>("SaveSystem");
    system->currentSaveData = file;

    CharacterDataDatabase::InitializeOnLoad();
    auto& holder = engine.CreateObject("Characters");
    holder.SetActive(false);
    auto& characters = holder.AddComponent<CharacterDataDatabase>();
    for (int i = 0; i < 5; ++i) {
      auto& c = engine.Assets().Create<Character>("Character" + std::to_string(i));
      c.id = "Character" + std::to_string(i);
      CharacterData data;
      data.character = &c;
      data.unlockValue = i % 2;
      characters.database.push_back(data);
    }
    holder.SetActive(true);
    Add("characters", &characters);

    auto& entries = engine.Assets().Create<EncyclopediaEntryDatabase>("Entries");
    for (int i = 0; i < 30; ++i) {
      auto& e = engine.Assets().Create<EncyclopediaEntry>("Entry" + std::to_string(i));
      e.entryTitle = "Entry" + std::to_string(i);
      e.progress = i * 7;
      entries.database.emplace_back(&e);
    }
    Add("encyclopedia", &entries);
    for (int i = 0; i < 5; ++i) Add("int" + std::to_string(i), &engine.Assets().Create<SharedValue<int>>("Int" + std::to_string(i), i * 100));
    for (int i = 0; i < 5; ++i)
      Add("string" + std::to_string(i), &engine.Assets().Create<SharedValue<std::string>>("String" + std::to_string(i), std::string("Sigrid the Bold")));
    for (int i = 0; i < 8; ++i) {
      auto& o = engine.CreateObject("Transform" + std::to_string(i));
      o.GetTransform().SetPosition({1.5f * i, 2.25f, -3.125f});
      o.GetTransform().SetRotation(Quaternion::Euler({0, 10.0f * i, 0}));
      Add("transform" + std::to_string(i), &o);
    }
    file->SetSync(false);
    system->SaveCurrent();
  }
  ~SaveWorld() {
    CharacterDataDatabase::InitializeOnLoad();
    std::error_code ignored;
    fs::remove_all(folder, ignored);
    Application().persistentDataPath.clear();
  }
  void Add(const std::string& id, Object* object) {
    persistables.push_back(std::make_unique<Persistable>(id, object));
    system->AddPersistable(*persistables.back());
  }
  uint64_t FileSize() const { return fs::file_size(folder / file->fileName); }

  fs::path folder;
  Engine engine;
  SaveFile* file;
  SaveSystem* system;
  std::vector<std::unique_ptr<Persistable>> persistables;
};

using Json = nlohmann::ordered_json;

// The save's JSON as nlohmann builds it from the same keys and texts.
Json SameJson(const SaveFile& file) {
  Json names = Json::array(), saves = Json::array(), refs = Json::array();
  size_t i = 0;
  for (const std::string& key : file.Keys()) {
    names.push_back(key);
    saves.push_back(Json{{"rid", i}});
    refs.push_back(Json{{"rid", i}, {"type", "StringData"}, {"data", file.Find(key)->ToJson()}});
    ++i;
  }
  return Json{{"names", names}, {"saves", saves}, {"references", Json{{"RefIds", refs}}}};
}

void BM_SaveSystemSave(benchmark::State& state) {
  SaveWorld world;
  for (auto _ : state) world.system->SaveCurrent();
  state.counters["bytes_written"] = static_cast<double>(world.FileSize());
}
BENCHMARK(BM_SaveSystemSave);

void BM_SaveSystemLoad(benchmark::State& state) {
  SaveWorld world;
  for (auto _ : state) world.system->LoadCurrent();
  state.counters["bytes_read"] = static_cast<double>(world.FileSize());
}
BENCHMARK(BM_SaveSystemLoad);

// The same document, from the same objects: each persistable makes its text as it does for a
// save (that work is part of every save, so the baseline does it too), then nlohmann alone builds
// the document, dumps it and writes it to a file.
Json SameJsonFromObjects(const SaveWorld& world) {
  Json names = Json::array(), saves = Json::array(), refs = Json::array();
  size_t i = 0;
  for (const auto& p : world.persistables) {
    names.push_back(p->ID());
    saves.push_back(Json{{"rid", i}});
    refs.push_back(Json{{"rid", i}, {"type", "StringData"}, {"data", Json{{"value", p->Save()}}}});
    ++i;
  }
  return Json{{"names", names}, {"saves", saves}, {"references", Json{{"RefIds", refs}}}};
}

void BM_NlohmannSaveBaseline(benchmark::State& state) {
  SaveWorld world;
  const fs::path path = world.folder / "baseline.json";
  if (SameJsonFromObjects(world) != SameJson(*world.file)) {
    state.SkipWithError("the baseline's document differs from the save's");
    return;
  }
  size_t bytes = 0;
  for (auto _ : state) {
    const std::string text = SameJsonFromObjects(world).dump();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), out);
    std::fclose(out);
    bytes = text.size();
  }
  state.counters["bytes_written"] = static_cast<double>(bytes);
}
BENCHMARK(BM_NlohmannSaveBaseline);

// The same document read and parsed by nlohmann alone, then each persistable reads its text
// from it as it does for a load (that work is part of every load, so the baseline does it too).
void BM_NlohmannLoadBaseline(benchmark::State& state) {
  SaveWorld world;
  const fs::path path = world.folder / "baseline.json";
  // Record i of the document is persistable i's.
  if (SameJsonFromObjects(world) != SameJson(*world.file)) {
    state.SkipWithError("the baseline's document differs from the save's");
    return;
  }
  {
    std::ofstream out(path, std::ios::binary);
    out << SameJson(*world.file).dump();
  }
  for (auto _ : state) {
    std::ifstream in(path, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const Json document = Json::parse(text);
    const Json& refs = document["references"]["RefIds"];
    for (size_t i = 0; i < world.persistables.size(); ++i)
      world.persistables[i]->Load(refs[i]["data"]["value"].get<std::string>());
  }
}
BENCHMARK(BM_NlohmannLoadBaseline);

// A save with every flush to the disk, and the time the flushes took.
void BM_SaveSystemSaveWithFsync(benchmark::State& state) {
  SaveWorld world;
  world.file->SetSync(true);
  double syncSeconds = 0;
  for (auto _ : state) {
    world.system->SaveCurrent();
    syncSeconds += world.file->LastSyncSeconds();
  }
  state.counters["fsync_ms_per_save"] = 1000.0 * syncSeconds / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SaveSystemSaveWithFsync)->Iterations(50);

}  // namespace
}  // namespace yg
