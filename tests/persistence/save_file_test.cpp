/*
 * Tests saving, loading and editing of a keyed save file on real files. Set changes entries in
 * memory, Save writes them as a JSON text inside the NRBF string layout, and Load replaces the
 * entries in memory with those on disk. Files made by NewFile start with the same file name, so a
 * second one can load what the first has written.
 */
#include "persistence/save_file.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/nrbf.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;

struct SaveFileTest : ::testing::Test {
  SaveFileTest() : attached(engine.Log(), log) {}
  SaveFile& NewFile(const std::string& id = "Save") { return engine.Assets().Create<SaveFile>(id); }
  std::string FileBytes(const std::string& name = "PlayerFile.sav") const { return TempDataFolder::Read(folder / name); }

  TempDataFolder folder;
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
};

TEST_F(SaveFileTest, WritesTheGoldenBytesOfASmallSave) {
  SaveFile& file = NewFile();
  file.Set("Gold", 120);
  file.Save();
  // The comparison covers the whole file, so a change in layout, key order or number format shows
  // up here.
  EXPECT_EQ(FileBytes(), TempDataFolder::Read(YG_SOURCE_DIR "/tests/persistence/golden/small_save.sav"));

  SaveFile& reader = NewFile("Reader");
  // The reference bytes replace the file just written, so the load is checked on its own.
  TempDataFolder::Write(folder / "PlayerFile.sav", TempDataFolder::Read(YG_SOURCE_DIR "/tests/persistence/golden/small_save.sav"));
  reader.Load();
  EXPECT_EQ(reader.Get<int>("Gold"), 120);
}

TEST_F(SaveFileTest, AnEmptySaveIs24BytesLongerThanItsText) {
  SaveFile& file = NewFile();
  file.Save();
  const std::string bytes = FileBytes();
  std::string text;
  ASSERT_EQ(ReadNrbfString(bytes, text), "");
  // 22 bytes before the length, a length field of one byte and an end byte make 24; this holds
  // while the text is shorter than 128 bytes.
  EXPECT_EQ(bytes.size(), text.size() + 24);
  EXPECT_THAT(text, ::testing::HasSubstr("\"names\":[]"));
  EXPECT_THAT(text, ::testing::HasSubstr("\"saves\":[]"));
}

TEST_F(SaveFileTest, EverySupportedKindComesBackAsItself) {
  SaveFile& file = NewFile();
  file.Set("i", -7);
  file.Set("f", 0.1f);
  file.Set("s", std::string("Ragnar \"the\" Bold\n"));
  file.Set("b", true);
  file.Set("v2", Vector2{1.5f, -2.0f});
  file.Set("v3", Vector3{1, 2, 3});
  file.Set("nan", std::numeric_limits<float>::infinity());
  file.Save();

  SaveFile& loaded = NewFile("Loaded");
  loaded.Load();
  // Keys come back in the order they were first set.
  EXPECT_EQ(loaded.Keys(), (std::vector<std::string>{"i", "f", "s", "b", "v2", "v3", "nan"}));
  EXPECT_EQ(loaded.Get<int>("i"), -7);
  EXPECT_EQ(loaded.Get<float>("f"), 0.1f);
  EXPECT_EQ(loaded.Get<std::string>("s"), "Ragnar \"the\" Bold\n");
  EXPECT_TRUE(loaded.Get<bool>("b"));
  EXPECT_EQ(loaded.Get<Vector2>("v2"), (Vector2{1.5f, -2.0f}));
  EXPECT_EQ(loaded.Get<Vector3>("v3"), (Vector3{1, 2, 3}));
  EXPECT_EQ(loaded.Get<float>("nan"), std::numeric_limits<float>::infinity());
  EXPECT_THROW(loaded.Get<float>("i"), InvalidCastError) << "an IntData stays an int";
}

TEST_F(SaveFileTest, SettingAKeyTwiceKeepsOneEntryWithTheSecondValue) {
  SaveFile& file = NewFile();
  file.Set("Hero", std::string("Sigrid"));
  file.Set("Gold", 5);
  file.Set("Hero", std::string("Bjorn"));
  file.Save();
  // The second value takes the place of the first, so Hero stays ahead of Gold.
  EXPECT_EQ(file.save.names, (std::vector<std::string>{"Hero", "Gold"}));
  const std::string bytes = FileBytes();
  // A second occurrence would make the searches from the front and the back differ.
  EXPECT_EQ(bytes.find("\"Hero\""), bytes.rfind("\"Hero\"")) << "each key once in the file";
  EXPECT_EQ(file.Get<std::string>("Hero"), "Bjorn");
}

TEST_F(SaveFileTest, MisuseThrowsItsMessageAndAbsentKeysWarn) {
  SaveFile& file = NewFile();
  const auto message = [](auto&& call) {
    try {
      call();
    } catch (const std::exception& e) {
      return std::string(e.what());
    }
    return std::string("no error");
  };
  // 1.0 is a double, which has no value kind; a float would be accepted.
  EXPECT_EQ(message([&] { file.Set("x", 1.0); }), "Type doesn't exist");
  EXPECT_EQ(message([&] { file.Set("x", std::optional<std::string>{}); }), "Type doesn't exist");
  EXPECT_EQ(message([&] { file.SetValue("x", SaveValue{}); }), "Type doesn't exist");
  EXPECT_EQ(message([&] { file.DeleteKey("x"); }), "SaveData key doesn't exist");
  EXPECT_FALSE(file.HasKey("x"));

  EXPECT_EQ(file.Get<std::string>("Missing"), "");
  EXPECT_EQ(file.Get<int>("Missing"), 0);
  // One warning for each Get above; the calls that threw and HasKey added none.
  EXPECT_EQ(log.Count(LogLevel::Warning), 2);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "SaveData key Missing doesn't exist, returning default value"));

  EXPECT_EQ(message([&] { file.Load(); }), "File not found at path " + (folder / "PlayerFile.sav").string());
}

TEST_F(SaveFileTest, DeleteAllRewritesTheFileEmptyAndLoadReplacesTheMap) {
  SaveFile& file = NewFile();
  file.Set("a", 1);
  file.Save();
  file.Set("b", 2);
  file.Load();
  EXPECT_EQ(file.Keys(), (std::vector<std::string>{"a"})) << "entries set since the save are gone";

  file.DeleteAll();
  ASSERT_TRUE(std::filesystem::exists(folder / "PlayerFile.sav"));
  // c stays in memory; a count of 0 after the load shows that DeleteAll had written an empty save
  // to disk.
  file.Set("c", 3);
  file.Load();
  EXPECT_EQ(file.Count(), 0u);
}

TEST_F(SaveFileTest, PrettyPrintIndentsAndFileNamesMayHoldFolders) {
  SaveFile& file = NewFile();
  // Save creates the slots folder, which does not exist yet.
  file.fileName = "slots/one.sav";
  file.prettyPrint = true;
  file.Set("a", 1);
  file.Save();
  EXPECT_THAT(TempDataFolder::Read(folder / "slots/one.sav"), ::testing::HasSubstr("\n  \"names\""));
  // This path leads out of the data folder, so Save must refuse it and write nothing there.
  file.fileName = "../outside.sav";
  EXPECT_THROW(file.Save(), std::runtime_error);
  EXPECT_FALSE(std::filesystem::exists(folder.Path().parent_path() / "outside.sav"));
}

}  // namespace
}  // namespace yg
