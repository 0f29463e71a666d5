// What the save file does with damaged files and failed writes, on real files.

#include <signal.h>
#include <sys/resource.h>

#include <fstream>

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

// Wraps the JSON in a valid outer layout, so the fault under test lies in the JSON alone.
std::string SaveText(const std::string& json) { return WriteNrbfString(json); }

// One way to spoil a save: name labels it in the test output, apply makes the bad bytes, and
// reason is text the load error must contain.
struct Damage {
  std::string name;
  // Turns the good bytes of the main file into damaged ones; nullopt removes the file.
  std::function<std::optional<std::string>(const std::string&)> apply;
  std::string reason;
};

// The cases cover the file itself, the NRBF records, the JSON syntax and the contents. One test
// runs them beside a good backup, another beside an unreadable one.
std::vector<Damage> Damages() {
  const auto set = [](size_t at, char b) {
    // at and b are captured by copy, since the lambda runs after set has returned. The other bytes
    // stay as they were, so the error can name the exact offset.
    return [=](const std::string& s) -> std::optional<std::string> {
      std::string out = s;
      out[at] = b;
      return out;
    };
  };
  const auto replace = [](std::string bytes) {
    return [=](const std::string&) -> std::optional<std::string> { return bytes; };
  };
  // Two valid value records for the cases whose fault lies in names or saves. It has no outer
  // braces; those cases close the object with the added "}".
  const std::string ref = R"("references":{"RefIds":[{"rid":0,"type":"IntData","data":{"value":1}},{"rid":1,"type":"IntData","data":{"value":2}}]})";
  // The truncated case keeps the first half, so the length field promises more than is left. The
  // case with different lengths pairs two keys with one rid.
  return {
      {"missing", [](const std::string&) -> std::optional<std::string> { return std::nullopt; }, "it is missing"},
      {"truncated", [](const std::string& s) -> std::optional<std::string> { return s.substr(0, s.size() / 2); },
       "runs past the end"},
      {"empty", replace(""), "the file is empty"},
      {"wrong header", set(0, '\x01'), "offset 0: expected the serialization header"},
      {"not a string root", set(17, '\x0C'), "offset 17: the root object is not a string"},
      {"bad JSON", replace(SaveText(R"({"names":["Gold"],"saves":[)")), "malformed JSON"},
      // Found by fuzzing: a number too large for a double is an out-of-range error, not a parse error.
      {"number out of range", replace(SaveText(R"({"names":["a"],"saves":[{"rid":0}],"references":{"RefIds":[{"rid":0,"type":"FloatData","data":{"value":4E444444}}]}})")),
       "a number out of range"},
      {"lists of different lengths", replace(SaveText(R"({"names":["a","b"],"saves":[{"rid":0}],)" + ref + "}")),
       "\"names\" holds 2 keys but \"saves\" holds 1 values"},
      {"repeated key", replace(SaveText(R"({"names":["a","a"],"saves":[{"rid":0},{"rid":1}],)" + ref + "}")),
       "the key \"a\" is repeated"},
      {"unknown kind", replace(SaveText(R"({"names":["a"],"saves":[{"rid":0}],"references":{"RefIds":[{"rid":0,"type":"LongData","data":{"value":1}}]}})")),
       "unknown value kind \"LongData\""},
  };
}

struct SaveRecoveryTest : ::testing::Test {
  SaveRecoveryTest() : attached(engine.Log(), log) {}

  // Saves Gold 1 then Gold 2: the file holds 2 and its backup 1.
  SaveFile& TwoSaves() {
    // The first Save finds no file to keep; the second turns the file holding 1 into the backup.
    SaveFile& file = engine.Assets().Create<SaveFile>("Writer");
    file.Set("Gold", 1);
    file.Save();
    file.Set("Gold", 2);
    file.Save();
    return file;
  }
  // Applies the damage to the main file; returns the damaged bytes (empty when removed).
  std::string Apply(const Damage& d) {
    const std::optional<std::string> bytes = d.apply(TempDataFolder::Read(main));
    if (bytes) TempDataFolder::Write(main, *bytes);
    else fs::remove(main);
    return bytes.value_or("");
  }

  TempDataFolder folder;
  // Built from folder, which must therefore be declared before it.
  fs::path main = folder / "PlayerFile.sav";
  fs::path backup = folder / "PlayerFile.sav.bak";
  Engine engine;
  CaptureSink log;
  ScopedSink attached;
};

TEST_F(SaveRecoveryTest, EachSaveKeepsThePreviousGoodFileAsBackup) {
  TwoSaves();
  SaveFile& reader = engine.Assets().Create<SaveFile>("Reader");
  reader.Load();
  EXPECT_EQ(reader.Get<int>("Gold"), 2);
  fs::remove(main);
  reader.Load();
  EXPECT_EQ(reader.Get<int>("Gold"), 1) << "the backup holds the save before";
  EXPECT_FALSE(fs::exists(folder / "PlayerFile.sav.tmp"));
}

TEST_F(SaveRecoveryTest, AnUnreadableFileLoadsTheBackupAndIsMovedAsideBeforeTheNextSave) {
  for (const Damage& d : Damages()) {
    SCOPED_TRACE(d.name);
    // A fresh folder for each case, created after the fixture's own, so saves go here and the
    // corrupt- files are counted per case.
    TempDataFolder local;
    const fs::path localMain = local / "PlayerFile.sav";
    Engine e;
    CaptureSink captured;
    ScopedSink on(e.Log(), captured);
    SaveFile& writer = e.Assets().Create<SaveFile>("Writer");
    writer.Set("Gold", 1);
    writer.Save();
    writer.Set("Gold", 2);
    writer.Save();
    const std::optional<std::string> damaged = d.apply(TempDataFolder::Read(localMain));
    if (damaged) TempDataFolder::Write(localMain, *damaged);
    else fs::remove(localMain);

    SaveFile& reader = e.Assets().Create<SaveFile>("Reader");
    reader.Load();
    EXPECT_EQ(reader.Get<int>("Gold"), 1);
    EXPECT_TRUE(captured.Contains(LogLevel::Error, localMain.string())) << "the error names the file";
    EXPECT_TRUE(captured.Contains(LogLevel::Error, d.reason));

    reader.Set("Gold", 3);
    reader.Save();
    // A missing file leaves nothing to move aside, hence 0 for that case.
    EXPECT_EQ(local.CountStartingWith("PlayerFile.sav.corrupt-"), damaged ? 1 : 0);
    if (damaged) {
      for (const auto& entry : fs::directory_iterator(local.Path()))
        if (entry.path().filename().string().rfind("PlayerFile.sav.corrupt-", 0) == 0) {
          EXPECT_EQ(TempDataFolder::Read(entry.path()), *damaged) << "the damaged file is kept as it was";
        }
    }
    SaveFile& again = e.Assets().Create<SaveFile>("Again");
    again.Load();
    EXPECT_EQ(again.Get<int>("Gold"), 3);
    // Removing the new file exposes the backup. Reading 1 shows that the save of 3 did not put the
    // damaged file in the backup's place.
    fs::remove(localMain);
    again.Load();
    EXPECT_EQ(again.Get<int>("Gold"), 1) << "the backup is still the last good file";
  }
}

TEST_F(SaveRecoveryTest, AFileDamagedInPlaceAfterAGoodLoadIsStillMovedAside) {
  SaveFile& file = TwoSaves();
  file.Load();
  // The same size, inode and modification time: only the content knows.
  std::string bytes = TempDataFolder::Read(main);
  const auto stamp = fs::last_write_time(main);
  // Offset 17 holds the record type of the root; with 0x0C it is no longer a string, and the size
  // is unchanged.
  bytes[17] = '\x0C';
  {
    // Opening with in and out does not truncate, so the same file is overwritten. The block closes
    // the stream, which flushes the bytes, before the time stamp is put back.
    std::fstream out(main, std::ios::in | std::ios::out | std::ios::binary);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  }
  fs::last_write_time(main, stamp);
  file.Load();
  EXPECT_EQ(file.Get<int>("Gold"), 1) << "the backup";
  file.Save();
  EXPECT_EQ(folder.CountStartingWith("PlayerFile.sav.corrupt-"), 1);
  fs::remove(main);
  file.Load();
  EXPECT_EQ(file.Get<int>("Gold"), 1) << "the good backup was not replaced by the damaged file";
}

TEST_F(SaveRecoveryTest, WithoutAGoodBackupTheLoadFailsAndChangesNothing) {
  for (const Damage& d : Damages()) {
    // This damage yields no bytes, and the dereference below needs some.
    if (d.name == "missing") continue;
    SCOPED_TRACE(d.name);
    TempDataFolder local;
    const fs::path localMain = local / "PlayerFile.sav";
    Engine e;
    SaveFile& writer = e.Assets().Create<SaveFile>("Writer");
    writer.Set("Gold", 1);
    writer.Save();
    const std::string damaged = *d.apply(TempDataFolder::Read(localMain));
    TempDataFolder::Write(localMain, damaged);
    // Just one save was made, so the backup is written by hand, as something the loader cannot
    // read.
    TempDataFolder::Write(local / "PlayerFile.sav.bak", "not a save");

    SaveFile& reader = e.Assets().Create<SaveFile>("Reader");
    // An entry in memory that shows whether the failed load touched anything.
    reader.Set("Kept", 7);
    try {
      reader.Load();
      ADD_FAILURE() << "the load should fail";
    } catch (const std::runtime_error& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(localMain.string()));
      // The error gives the main file's fault, even though the backup failed as well.
      EXPECT_THAT(error.what(), ::testing::HasSubstr(d.reason));
    }
    EXPECT_EQ(reader.Keys(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(reader.Get<int>("Kept"), 7);

    reader.Save();
    EXPECT_EQ(local.CountStartingWith("PlayerFile.sav.corrupt-"), 1) << "the damaged file is moved aside";
    EXPECT_EQ(TempDataFolder::Read(local / "PlayerFile.sav.bak"), "not a save") << "the damaged backup is not written over";
  }
}

TEST_F(SaveRecoveryTest, AFailedWriteLeavesTheFileAndItsBackupAsTheyWere) {
  SaveFile& file = TwoSaves();
  const std::string mainBefore = TempDataFolder::Read(main);
  const std::string backupBefore = TempDataFolder::Read(backup);
  file.Set("Gold", 3);

  // The temporary file cannot be created.
  fs::create_directory(folder / "PlayerFile.sav.tmp");
  // A directory at the temporary path keeps the file from being opened, so the save must fail with
  // main and backup untouched.
  EXPECT_THROW(file.Save(), std::runtime_error);
  fs::remove(folder / "PlayerFile.sav.tmp");
  EXPECT_EQ(TempDataFolder::Read(main), mainBefore);
  EXPECT_EQ(TempDataFolder::Read(backup), backupBefore);

  // The disk fills up in the middle of the write.
  file.Set("Padding", std::string(4096, 'x'));
  struct sigaction ignore {}, previous {};
  // Going over the file size limit raises SIGXFSZ, which ends the process by default; when it is
  // ignored, the write fails with an error that Save can report.
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGXFSZ, &ignore, &previous);
  rlimit limit{}, saved{};
  getrlimit(RLIMIT_FSIZE, &saved);
  limit = saved;
  // The padding of 4096 bytes crosses 1024 partway. Just the soft limit is lowered, so it can be
  // raised again without privileges.
  limit.rlim_cur = 1024;
  setrlimit(RLIMIT_FSIZE, &limit);
  std::string error;
  try {
    file.Save();
  } catch (const std::runtime_error& e) {
    error = e.what();
  }
  // Restored before the checks, so that later writes to files by this process are not cut off at
  // 1024 bytes.
  setrlimit(RLIMIT_FSIZE, &saved);
  sigaction(SIGXFSZ, &previous, nullptr);
  EXPECT_THAT(error, ::testing::HasSubstr("cannot write"));
  EXPECT_THAT(error, ::testing::HasSubstr(main.string()));
  EXPECT_EQ(TempDataFolder::Read(main), mainBefore);
  EXPECT_EQ(TempDataFolder::Read(backup), backupBefore);
  // The half-written temporary file must be gone as well.
  EXPECT_FALSE(fs::exists(folder / "PlayerFile.sav.tmp"));

  SaveFile& reader = engine.Assets().Create<SaveFile>("Reader");
  reader.Load();
  EXPECT_EQ(reader.Get<int>("Gold"), 2);
}

}  // namespace
}  // namespace yg
