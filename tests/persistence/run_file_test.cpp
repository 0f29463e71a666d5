// The run file on real files: a writer killed at any moment leaves the old run or the new one,
// and a damaged file is set aside (its backup used when that one reads), never written over.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "persistence/run_file.h"
#include "persistence/saved_run.h"
#include "platform/reactive/shared_value.h"
#include "platform/storage/atomic_file.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;
namespace fs = std::filesystem;
using Json = RunFile::Json;

Json Counted(int value) {
  Json run = Json::object();
  run["counter"] = value;
  run["padding"] = std::string(4000, 'p');
  return run;
}

[[noreturn]] void WriteForever(const fs::path& file, int first, int reportFd) {
  // A killed process loses nothing that reached the kernel: flushing to the disk (what a power
  // cut needs) is left out so that the writer can be killed hundreds of times in a few seconds.
  for (int value = first;; ++value) {
    if (!RunFile::Write(file, Counted(value), /*sync=*/false).empty()) ::_exit(3);
    if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
  }
}

TEST(RunFileTest, AKilledWriterLeavesTheOldRunOrTheNewOneNeverADamagedFile) {
  TempDataFolder folder;
  const fs::path file = folder / "PlayerRun.sav";
  std::mt19937 random(20270103);
  std::uniform_int_distribution<int> delayUs(0, 1500);
  int lastCompleted = 0;
  for (int kill = 0; kill < 200; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      WriteForever(file, lastCompleted + 1, fds[1]);
    }
    ::close(fds[1]);
    int reported = 0;
    ASSERT_EQ(::read(fds[0], &reported, sizeof reported), static_cast<ssize_t>(sizeof reported));
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own: exit " << WEXITSTATUS(status);
    for (int value = 0; ::read(fds[0], &value, sizeof value) == sizeof value;) reported = value;
    ::close(fds[0]);
    lastCompleted = std::max(lastCompleted, reported);

    const RunFile::ReadResult read = RunFile::Read(file);
    ASSERT_EQ(read.status, RunFile::Status::Ok) << "kill " << kill << ": " << (read.problems.empty() ? "" : read.problems[0]);
    ASSERT_FALSE(read.fromBackup) << "kill " << kill << ": the main file was damaged";
    const int held = read.run["counter"].get<int>();
    // The write in flight may have completed without being reported.
    ASSERT_TRUE(held == lastCompleted || held == lastCompleted + 1) << "kill " << kill << ": holds " << held
                                                                    << ", last completed " << lastCompleted;
    lastCompleted = held;
  }
  EXPECT_EQ(folder.CountStartingWith("PlayerRun.sav.corrupt"), 0);
}

TEST(RunFileTest, ADamagedRunFileIsSetAsideAndItsBackupUsedWhenThatOneReads) {
  struct Case {
    const char* name;
    std::function<std::string(const std::string&)> damage;
    const char* reason;
  };
  const Case cases[] = {
      {"cut short", [](const std::string& s) { return s.substr(0, s.size() / 2); }, "not JSON"},
      {"a changed figure", [](const std::string& s) {
         std::string out = s;
         out.replace(out.find("\"counter\": 2"), 12, "\"counter\": 9");
         return out;
       }, "check does not match"},
      {"another program's file", [](const std::string&) { return std::string("{\"format\": \"other\"}"); }, "not a run file"},
      {"a later version", [](const std::string& s) {
         std::string out = s;
         out.replace(out.find("\"version\": 1"), 12, "\"version\": 7");
         return out;
       }, "version 7"},
  };
  for (const bool withBackup : {false, true}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.name) + (withBackup ? ", with a backup" : ""));
      TempDataFolder folder;
      const fs::path file = folder / "PlayerRun.sav";
      if (withBackup) ASSERT_EQ(RunFile::Write(file, Counted(1)), "");
      ASSERT_EQ(RunFile::Write(file, Counted(2)), "");
      if (!withBackup) fs::remove(BackupPathOf(file));
      const std::string damaged = c.damage(TempDataFolder::Read(file));
      TempDataFolder::Write(file, damaged);

      const RunFile::ReadResult read = RunFile::Read(file);
      ASSERT_FALSE(read.problems.empty());
      EXPECT_NE(read.problems.front().find(c.reason), std::string::npos) << read.problems.front();
      ASSERT_FALSE(read.setAside.empty());
      EXPECT_EQ(TempDataFolder::Read(read.setAside), damaged) << "kept as it was found";
      if (withBackup) {
        ASSERT_EQ(read.status, RunFile::Status::Ok);
        EXPECT_TRUE(read.fromBackup);
        EXPECT_EQ(read.run["counter"], 1);
        EXPECT_EQ(RunFile::Read(file).status, RunFile::Status::Ok) << "the backup is back in place";
      } else {
        EXPECT_EQ(read.status, RunFile::Status::Damaged);
        EXPECT_FALSE(fs::exists(file));
      }
    }
  }
}

// What the title reads: a kept run is offered with its figures, a damaged one is told (and
// stays told once its file is set aside) until a new run is kept, and Drop removes the run.
TEST(RunFileTest, TheKeptRunAsTheTitleSeesIt) {
  TempDataFolder folder;
  SharedValue<bool> exists, damaged;
  SharedValue<std::string> info;
  SavedRun saved;
  saved.exists = &exists;
  saved.damaged = &damaged;
  saved.info = &info;
  saved.infoKey = "layer {layer}, {character}, {gold} gold";

  saved.Refresh();
  EXPECT_FALSE(exists.Value());
  EXPECT_FALSE(damaged.Value());
  Json run = Json::object();
  run["summary"] = {{"layer", 4}, {"character", "Bjorn"}, {"gold", 57}};
  ASSERT_EQ(saved.Keep(run), "");
  saved.Refresh();
  EXPECT_TRUE(exists.Value());
  EXPECT_EQ(info.Value(), "layer 4, Bjorn, 57 gold");
  Json taken;
  EXPECT_FALSE(saved.TakeResume(taken)) << "only once Continue is chosen";
  saved.Continue();
  ASSERT_TRUE(saved.TakeResume(taken));
  EXPECT_EQ(taken["summary"]["gold"], 57);

  saved.Drop();
  EXPECT_FALSE(exists.Value());
  EXPECT_FALSE(fs::exists(saved.Path()));
  EXPECT_FALSE(fs::exists(BackupPathOf(saved.Path())));

  TempDataFolder::Write(saved.Path(), "{ not a run");
  saved.Refresh();
  EXPECT_TRUE(damaged.Value());
  EXPECT_FALSE(exists.Value());
  saved.Refresh();
  EXPECT_TRUE(damaged.Value()) << "still told on the title's next look";
  EXPECT_EQ(folder.CountStartingWith("PlayerRun.sav.corrupt"), 1);
  ASSERT_EQ(saved.Keep(run), "");
  saved.Refresh();
  EXPECT_FALSE(damaged.Value());
  EXPECT_TRUE(exists.Value());
}

}  // namespace
}  // namespace yg
