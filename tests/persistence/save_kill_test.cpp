// A child process saves in a loop and is killed at random moments, hundreds of times: after each
// kill a readable save is found holding the last value whose save completed, or the one before.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <thread>

#include <gtest/gtest.h>

#include "persistence/save_utility.h"
#include "tests/persistence/temp_data_folder.h"

namespace yg {
namespace {

using testing::TempDataFolder;

SaveData CounterRecord(int value) {
  SaveData record;
  record.names = {"Counter", "Padding"};
  record.saves.push_back(std::make_unique<IntData>(value));
  record.saves.push_back(std::make_unique<StringData>(std::string(3000, 'p')));
  return record;
}

[[noreturn]] void SaveForever(int first, int reportFd) {
  // A killed process loses nothing that reached the kernel, so flushing to the disk (what a
  // power cut needs) is left out here to kill the writer hundreds of times in a few seconds.
  SaveIoState state;
  state.sync = false;
  for (int value = first;; ++value) {
    SaveUtility::SaveData("PlayerFile.sav", CounterRecord(value), false, &state);
    if (::write(reportFd, &value, sizeof value) != sizeof value) ::_exit(3);
  }
}

TEST(SaveKillTest, AKilledWriterAlwaysLeavesTheLastCompletedSaveOrTheOneBefore) {
  TempDataFolder folder;
  std::mt19937 random(20261224);
  std::uniform_int_distribution<int> delayUs(0, 2000);
  int lastCompleted = 0;  // 0: nothing saved yet
  int beforeLast = 0;
  int loadsFromFile = 0;
  constexpr int kKills = 200;
  for (int kill = 0; kill < kKills; ++kill) {
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      ::close(fds[0]);
      SaveForever(lastCompleted + 1, fds[1]);
    }
    ::close(fds[1]);
    // Once the writer has saved once (it is past its start), kill it anywhere in its loop.
    int first = 0;
    ASSERT_EQ(::read(fds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
    int reported = first;
    std::this_thread::sleep_for(std::chrono::microseconds(delayUs(random)));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer failed on its own: exit " << WEXITSTATUS(status);

    int value = 0;
    while (::read(fds[0], &value, sizeof value) == sizeof value) reported = value;
    ::close(fds[0]);
    if (reported > lastCompleted) {
      beforeLast = reported - 1;
      lastCompleted = reported;
    }

    SaveData loaded;
    SaveIoState state;
    try {
      SaveUtility::LoadData("PlayerFile.sav", loaded, &state);
    } catch (const std::runtime_error& e) {
      ASSERT_EQ(lastCompleted, 0) << "kill " << kill << ": no readable save after a completed one: " << e.what();
      continue;
    }
    ASSERT_TRUE(state.errors.empty()) << "kill " << kill << ": the main file was damaged: " << state.errors.front();
    ++loadsFromFile;
    ASSERT_EQ(loaded.names.front(), "Counter");
    const int held = std::get<int>(loaded.saves.front()->Value());
    // The save in flight may have completed without being reported.
    EXPECT_TRUE(held == lastCompleted || held == beforeLast || held == lastCompleted + 1)
        << "kill " << kill << ": holds " << held << ", last completed " << lastCompleted;
    if (held > lastCompleted) {
      beforeLast = lastCompleted;
      lastCompleted = held;
    }
  }
  EXPECT_GT(loadsFromFile, kKills / 2);
  EXPECT_GE(lastCompleted, kKills) << "each writer completes a save before it is killed";
}

}  // namespace
}  // namespace yg
