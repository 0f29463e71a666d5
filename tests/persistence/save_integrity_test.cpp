// The save's integrity check: a bit flipped anywhere in a save is found, an older build's file
// without a check still loads.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "persistence/save_file.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/storage/nrbf.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;
namespace fs = std::filesystem;

// A save like the game's: the lasting values as JSON texts, and a few plain kinds.
SaveData ProgressRecord() {
  SaveData record;
  const auto add = [&](std::string name, std::unique_ptr<Data> data) {
    record.names.push_back(std::move(name));
    record.saves.push_back(std::move(data));
  };
  add("runsPlayed", std::make_unique<StringData>(R"({"value":3})"));
  add("characters", std::make_unique<StringData>(R"({"Sigrid":{"unlockValue":1},"Bjorn":{"unlockValue":0}})"));
  add("gold", std::make_unique<IntData>(143));
  add("volume", std::make_unique<FloatData>(0.75f));
  add("seen", std::make_unique<BoolData>(true));
  return record;
}

std::string Describe(const SaveData& record) {
  return SaveDataToJson(record, false);
}

// The bytes of `bytes` with bit `bit` of the byte at the first occurrence of `text`, plus `skip`.
std::string FlipIn(const std::string& bytes, const std::string& text, size_t skip, int bit) {
  const size_t at = bytes.find(text);
  EXPECT_NE(at, std::string::npos) << text;
  std::string out = bytes;
  out[at + skip] = static_cast<char>(out[at + skip] ^ (1 << bit));
  return out;
}

TEST(SaveIntegrityTest, EverySingleBitFlipIsRefusedOrChangesNothing) {
  for (const bool pretty : {false, true}) {
    SCOPED_TRACE(pretty ? "indented" : "compact");
    const SaveData good = ProgressRecord();
    const std::string bytes = SaveUtility::Encode(good, pretty);
    int refused = 0;
    for (size_t i = 0; i < bytes.size(); ++i) {
      for (int bit = 0; bit < 8; ++bit) {
        std::string flipped = bytes;
        flipped[i] = static_cast<char>(flipped[i] ^ (1 << bit));
        SaveData read;
        const std::string problem = SaveUtility::Decode(flipped, read);
        if (!problem.empty()) {
          ++refused;
          continue;
        }
        // Only a flip that leaves the content as it was may pass (white space of the indented text).
        ASSERT_EQ(Describe(read), Describe(good)) << "byte " << i << " bit " << bit << " read as a good save";
      }
    }
    if (!pretty) {
      EXPECT_EQ(refused, static_cast<int>(bytes.size()) * 8) << "compact text has no slack";
    }
  }
}

// Named flips and what the refusal says.
TEST(SaveIntegrityTest, AFlipInAKeyAValueOrTheCheckItselfIsNamed) {
  const std::string bytes = SaveUtility::Encode(ProgressRecord(), false);
  struct Flip {
    const char* name;
    std::string bytes;
    const char* reason;
  };
  const Flip flips[] = {
      {"a key renamed", FlipIn(bytes, "runsPlayed", 4, 1), "the checksum does not match"},
      {"a count changed", FlipIn(bytes, R"(\"value\":3)", 10, 0), "the checksum does not match"},
      {"an int changed", FlipIn(bytes, "143", 2, 0), "the checksum does not match"},
      {"a kind renamed", FlipIn(bytes, "BoolData", 0, 5), "the checksum does not match"},
      {"the check's digits", FlipIn(bytes, "\"checksum\":\"", 12, 0), "the checksum does not match"},
      {"the check's name", FlipIn(bytes, "\"checksum\"", 2, 1), "unknown member \"cjecksum\" and no checksum"},
  };
  for (const Flip& f : flips) {
    SCOPED_TRACE(f.name);
    SaveData read;
    EXPECT_THAT(SaveUtility::Decode(f.bytes, read), ::testing::HasSubstr(f.reason));
    EXPECT_TRUE(read.names.empty()) << "nothing of a damaged save is taken";
  }
}

// The game's counter of runs, damaged in the file: the load reports it, takes the backup, and the
// next save keeps the damaged file aside and the backup's count.
TEST(SaveIntegrityTest, AFlippedCountLoadsTheBackupAndIsKeptAside) {
  TempDataFolder folder;
  Engine engine;
  CaptureSink log;
  ScopedSink attached(engine.Log(), log);
  SaveFile& writer = engine.Assets().Create<SaveFile>("Writer");
  writer.Set("runsPlayed", std::string(R"({"value":2})"));
  writer.Save();
  writer.Set("runsPlayed", std::string(R"({"value":3})"));
  writer.Save();
  const fs::path main = folder / "PlayerFile.sav";
  const std::string damaged = FlipIn(TempDataFolder::Read(main), R"(\"value\":3)", 10, 1);
  TempDataFolder::Write(main, damaged);

  SaveFile& reader = engine.Assets().Create<SaveFile>("Reader");
  reader.Load();
  EXPECT_EQ(reader.Get<std::string>("runsPlayed"), R"({"value":2})") << "the backup, not a count of 1 or 0";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "the checksum does not match"));
  reader.Save();
  ASSERT_EQ(folder.CountStartingWith("PlayerFile.sav.corrupt-"), 1);
  for (const auto& entry : fs::directory_iterator(folder.Path()))
    if (entry.path().filename().string().starts_with("PlayerFile.sav.corrupt-")) {
      EXPECT_EQ(TempDataFolder::Read(entry.path()), damaged);
    }
}

TEST(SaveIntegrityTest, AnOlderBuildsFileWithoutACheckStillLoads) {
  TempDataFolder folder;
  Engine engine;
  SaveFile& reader = engine.Assets().Create<SaveFile>("Reader");
  TempDataFolder::Write(folder / "PlayerFile.sav",
                        TempDataFolder::Read(YG_SOURCE_DIR "/tests/persistence/golden/small_save_unchecked.sav"));
  reader.Load();
  EXPECT_EQ(reader.Get<int>("Gold"), 120);
  // What it writes back carries the check, in the same binary stream.
  reader.Save();
  std::string text;
  ASSERT_EQ(ReadNrbfString(TempDataFolder::Read(folder / "PlayerFile.sav"), text), "");
  EXPECT_THAT(text, ::testing::EndsWith(R"(,"checksum":"bdb660e4"})"));
}

}  // namespace
}  // namespace yg
