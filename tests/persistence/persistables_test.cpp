/*
 * Runs objects through a save and a load and checks that they come back with the state they had. A
 * Persistable ties a key to a shared value, a database, a scene object or an asset. The SaveSystem
 * stores each registered one as a JSON text under its key in the SaveFile, and on load reads the
 * file from disk and hands the texts back. So a test registers, saves, changes the live objects,
 * loads and compares. Persistables and AutoSave drive the same steps from the life cycle of scene
 * objects.
 */
#include "persistence/persistables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenarios/game_content.h"
#include "persistence/auto_save.h"
#include "persistence/persistable.h"
#include "persistence/save_system.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reflect.h"
#include "progression/character_data_database.h"
#include "progression/encyclopedia_entry_database.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;

// An engine with the game's kinds, a save file and a save system using it.
struct World {
  // attached is declared after engine and log, so it is built once both exist and destroyed before
  // them. The game's kinds are registered before the first asset is created.
  World() : attached(engine.Log(), log) {
    RegisterGameKinds(engine.Types());
    file = &engine.Assets().Create<SaveFile>("PlayerFile");
    system = &engine.Assets().Create<SaveSystem>("SaveSystem");
    system->currentSaveData = file;
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
  SaveFile* file;
  SaveSystem* system;
};

// The gold persistable's value as the file on disk holds it.
int SaveFileGold(const SaveFile& file) {
  // Loads into a separate record by file name, so the result shows what is on disk and not what
  // file holds in memory.
  SaveData record;
  SaveUtility::LoadData(file.fileName, record);
  // names and saves run in parallel: the value of names[i] is saves[i]. The stored value is itself
  // a JSON text such as {"value":120}, hence the parse; -1 means the key is absent.
  for (size_t i = 0; i < record.names.size(); ++i)
    if (record.names[i] == "gold")
      return nlohmann::json::parse(std::get<std::string>(record.saves[i]->Value()))["value"].get<int>();
  return -1;
}

// Characters are looked up through static functions, so InitializeOnLoad runs on both sides of a
// test to keep one test's characters from reaching another. The save files land in folder, which
// outlives the World objects a test builds.
struct PersistablesTest : ::testing::Test {
  void SetUp() override { CharacterDataDatabase::InitializeOnLoad(); }
  void TearDown() override { CharacterDataDatabase::InitializeOnLoad(); }
  TempDataFolder folder;
};

TEST_F(PersistablesTest, PersistableIdsAreFreshLowercaseGuids) {
  const Persistable a, b;
  EXPECT_THAT(a.id, ::testing::MatchesRegex("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}"));
  EXPECT_NE(a.id, b.id);
}

TEST_F(PersistablesTest, SharedValuesRoundTripAndRaiseChangesOnlyWhenTheyDiffer) {
  World w;
  auto& gold = w.engine.Assets().Create<SharedValue<int>>("Gold");
  auto& hero = w.engine.Assets().Create<SharedValue<std::string>>("Hero");
  Persistable goldP("gold", &gold), heroP("hero", &hero);
  w.system->AddPersistable(goldP);
  w.system->AddPersistable(heroP);
  gold.SetValue(120);
  hero.SetValue("Sigrid");
  w.system->SaveCurrent();
  EXPECT_EQ(w.file->Get<std::string>("gold"), R"({"value":120})");
  EXPECT_EQ(w.file->Get<std::string>("hero"), R"({"value":"Sigrid"})");

  int changes = 0;
  // With false the handler is not called at subscription, so the count starts from real changes.
  gold.OnChanged().Subscribe([&](const int&) { ++changes; }, false);
  w.system->LoadCurrent();
  EXPECT_EQ(changes, 0) << "the value already held 120";
  gold.SetValue(3);
  hero.SetValue("Bjorn");
  // Setting gold to 3 raised a change of its own; the count restarts so that 1 stands for the
  // load's step from 3 to 120.
  changes = 0;
  w.system->LoadCurrent();
  EXPECT_EQ(gold.Value(), 120);
  EXPECT_EQ(hero.Value(), "Sigrid");
  EXPECT_EQ(changes, 1);
}

TEST_F(PersistablesTest, CharactersAndEncyclopediaKeepTheirValuesInDatabaseOrder) {
  World w;
  auto& entries = w.engine.Assets().Create<EncyclopediaEntryDatabase>("Entries");
  for (int i = 0; i < 3; ++i) {
    auto& e = w.engine.Assets().Create<EncyclopediaEntry>("Entry" + std::to_string(i));
    e.entryTitle = "Entry" + std::to_string(i);
    e.unlockTreshold = 10;
    entries.database.emplace_back(&e);
  }
  auto& holder = w.engine.CreateObject("Characters");
  // Kept inactive until the list is filled, so that the component is enabled with its five
  // characters in place.
  holder.SetActive(false);
  auto& characters = holder.AddComponent<CharacterDataDatabase>();
  for (int i = 0; i < 5; ++i) {
    auto& c = w.engine.Assets().Create<Character>("Character" + std::to_string(i));
    c.id = "C" + std::to_string(i);
    CharacterData data;
    data.character = &c;
    // The values run 0, 1, 0, 1, 0; unlocking C4 below turns the last into 1.
    data.unlockValue = i % 2;
    characters.database.push_back(data);
  }
  holder.SetActive(true);
  Persistable charactersP("characters", &characters), entriesP("entries", &entries);
  w.system->AddPersistable(charactersP);
  w.system->AddPersistable(entriesP);

  entries.database[0]->progress = 3;
  // 25 is past the threshold of 10, and a load must not clamp it.
  entries.database[2]->progress = 25;
  CharacterDataDatabase::GetData("C4")->Unlock();
  w.system->SaveCurrent();
  EXPECT_EQ(w.file->Get<std::string>("characters"), R"({"unlocked":[0,1,0,1,1]})");
  EXPECT_EQ(w.file->Get<std::string>("entries"), R"({"progress":[3,0,25]})");

  for (int round = 0; round < 3; ++round) {
    entries.database[0]->progress = 99;
    CharacterDataDatabase::GetData("C1")->Lock();
    w.system->LoadCurrent();
    w.system->SaveCurrent();
  }
  EXPECT_EQ(entries.database[0]->progress, 3) << "progress comes back exactly, whatever its threshold";
  EXPECT_EQ(CharacterDataDatabase::GetData("C1")->unlockValue, 1);
  EXPECT_EQ(characters.database[4].unlockValue, 1);

  // A file written before records were added: the records past the stored length keep theirs.
  w.file->Set("characters", std::string(R"({"unlocked":[2,2]})"));
  // C0 becomes 2 and entry 0 becomes 7, while C3 and entry 2 lie past the end of these shorter
  // lists and keep 1 and 25.
  w.file->Set("entries", std::string(R"({"progress":[7]})"));
  // LoadCurrent reads the disk, so the edited texts must be written first.
  w.file->Save();
  w.system->LoadCurrent();
  EXPECT_EQ(CharacterDataDatabase::GetData("C0")->unlockValue, 2);
  EXPECT_EQ(CharacterDataDatabase::GetData("C3")->unlockValue, 1);
  EXPECT_EQ(entries.database[0]->progress, 7);
  EXPECT_EQ(entries.database[2]->progress, 25);
}

TEST_F(PersistablesTest, ATransformComesBackToItsWorldPlacementUnderAnotherParent) {
  World w;
  auto& hero = w.engine.CreateObject("Hero");
  auto& parent = w.engine.CreateObject("Boat");
  hero.GetTransform().SetPosition({1, 2, 3});
  hero.GetTransform().SetRotation(Quaternion::Euler({0, 90, 0}));
  hero.GetTransform().SetLocalScale({2, 2, 2});
  Persistable heroP("hero", &hero);
  w.system->AddPersistable(heroP);
  w.system->SaveCurrent();

  parent.GetTransform().SetPosition({10, 0, 0});
  hero.SetParent(&parent);
  // This puts the hero at world x = 10; coming back to world x = 1 takes a local x of -9 under the
  // boat.
  hero.GetTransform().SetLocalPosition({0, 0, 0});
  hero.GetTransform().SetLocalScale({1, 1, 1});
  w.system->LoadCurrent();
  const Vector3 p = hero.GetTransform().Position();
  EXPECT_NEAR(p.x, 1, 1e-5f);
  EXPECT_NEAR(p.y, 2, 1e-5f);
  EXPECT_NEAR(p.z, 3, 1e-5f);
  EXPECT_NEAR(hero.GetTransform().EulerAngles().y, 90, 1e-3f);
  EXPECT_EQ(hero.GetTransform().LocalScale(), (Vector3{2, 2, 2}));
}

TEST_F(PersistablesTest, AnAssetWithoutAdapterKeepsItsOwnFields) {
  World w;
  auto& entry = w.engine.Assets().Create<EncyclopediaEntry>("Rune");
  entry.entryTitle = "Rune";
  entry.progress = 4;
  Persistable p("rune", &entry);
  w.system->AddPersistable(p);
  w.system->SaveCurrent();
  // The text names the entry's own fields, where a shared value would be stored under "value".
  EXPECT_THAT(w.file->Get<std::string>("rune"), ::testing::HasSubstr(R"("progress":4)"));
  entry.progress = 0;
  entry.entryTitle = "Changed";
  w.system->LoadCurrent();
  EXPECT_EQ(entry.progress, 4);
  EXPECT_EQ(entry.entryTitle, "Rune");
}

TEST_F(PersistablesTest, MissingKeysWarnAndBadTextsFailOnlyTheirOwnObject) {
  World w;
  auto& gold = w.engine.Assets().Create<SharedValue<int>>("Gold");
  auto& late = w.engine.Assets().Create<SharedValue<int>>("Late", 9);
  auto& hero = w.engine.Assets().Create<SharedValue<std::string>>("Hero");
  Persistable goldP("gold", &gold), heroP("hero", &hero), lateP("late", &late);
  w.system->AddPersistable(goldP);
  w.system->AddPersistable(heroP);
  gold.SetValue(5);
  // late is not registered yet, so the file gets no key for it.
  w.system->SaveCurrent();
  // A number out of range was found by fuzzing the save text; adapters refuse it the same way.
  w.file->Set("gold", std::string("{\"value\":1E99999}"));
  // The save itself stays well formed, since the bad number sits inside a string value; the
  // failure comes from reading gold's own text.
  w.file->Save();
  hero.SetValue("Changed");

  w.system->AddPersistable(lateP);
  int finished = 0;
  w.system->onFinishLoad.AddListener([&] { ++finished; });
  w.system->LoadCurrent();
  EXPECT_TRUE(w.log.Contains(LogLevel::Warning, "SaveData key late doesn't exist, returning default value"));
  EXPECT_EQ(late.Value(), 9) << "an object added since keeps its authored state";
  EXPECT_TRUE(w.log.Contains(LogLevel::Error, "gold persistable could not be loaded"));
  EXPECT_EQ(hero.Value(), "") << "the others are loaded all the same";
  EXPECT_EQ(finished, 1);
}

TEST_F(PersistablesTest, RegistrationWarnsForEmptyRecordsAndRefusesDuplicates) {
  World w;
  auto& gold = w.engine.Assets().Create<SharedValue<int>>("Gold");
  auto& object = w.engine.CreateObject("Keeper");
  // Registration happens when the object is activated, so the system and the list are set while it
  // is inactive.
  object.SetActive(false);
  auto& keeper = object.AddComponent<Persistables>();
  keeper.saveSystem = w.system;
  keeper.persistables = {Persistable("empty", nullptr), Persistable("gold", &gold)};
  object.SetActive(true);
  EXPECT_TRUE(w.log.Contains(LogLevel::Warning, "Persistable reference is null"));
  ASSERT_EQ(w.system->Persistables().size(), 1u);
  EXPECT_EQ(w.system->Persistables()[0]->ID(), "gold");
  try {
    w.system->AddPersistable(keeper.persistables[1]);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "gold persistable already inside SaveSystem");
  }
  // Deactivating the object takes its persistables out of the system again.
  object.SetActive(false);
  EXPECT_TRUE(w.system->Persistables().empty());
  try {
    w.system->RemovePersistable(keeper.persistables[1]);
    ADD_FAILURE();
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "gold persistable is not inside SaveSystem");
  }
}

TEST_F(PersistablesTest, AutoSaveLoadsAfterItsSceneIsEnabledAndSavesOnPauseAndQuit) {
  // One call is one launch with a World of its own; the fixture's folder carries the file from one
  // launch to the next.
  const auto play = [](int goldToAdd) {
    World w;
    auto& gold = w.engine.Assets().Create<SharedValue<int>>("Gold");
    // The auto-save comes first in the hierarchy; it still loads after the Persistables register.
    auto& saverObject = w.engine.CreateObject("Saver");
    auto& keeperObject = w.engine.CreateObject("Keeper");
    saverObject.SetActive(false);
    keeperObject.SetActive(false);
    auto& saver = saverObject.AddComponent<AutoSave>();
    saver.saveSystem = w.system;
    auto& keeper = keeperObject.AddComponent<Persistables>();
    keeper.saveSystem = w.system;
    keeper.persistables = {Persistable("gold", &gold)};
    saverObject.SetActive(true);
    keeperObject.SetActive(true);
    w.engine.Step(0.02f);
    EXPECT_FALSE(w.log.Contains(LogLevel::Error, "")) << "a first launch has no save yet, which is no error";
    gold.SetValue(gold.Value() + goldToAdd);
    w.engine.SetApplicationPaused(true);
    // Read before Quit, so it shows what the pause wrote.
    const int paused = SaveFileGold(*w.file);
    w.engine.SetApplicationPaused(false);
    gold.SetValue(gold.Value() + 1);
    w.engine.Quit();
    return std::pair(paused, gold.Value());
  };
  EXPECT_EQ(play(10), std::pair(10, 11)) << "the first launch finds no file and starts from the authored state";
  // The load brings back 11, which the first launch wrote on quit; 11 + 5 = 16 is saved on pause,
  // and one more gives 17.
  EXPECT_EQ(play(5), std::pair(16, 17)) << "the second launch carries on from the first";
}

}  // namespace
}  // namespace yg
