#pragma once
// Helpers for the terminal front end's tests: a play session on a content folder, driven by
// terminal events frame by frame, and stored text snapshots of its cell grid
// (YG_UPDATE_SNAPSHOTS=1 rewrites them instead of comparing).

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "app/terminal/play_session.h"
#include "platform/app_info/app_info.h"
#include "platform/energy/time_based_values.h"
#include "platform/storage/player_prefs.h"
#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg::terminal::test {

inline std::filesystem::path SourcePath(const std::string& relative) {
  return std::filesystem::path(YG_SOURCE_DIR) / relative;
}
inline std::string ScreensFolder() { return SourcePath("tests/app/terminal_screens").string(); }

inline bool UpdatingSnapshots() {
  const char* v = std::getenv("YG_UPDATE_SNAPSHOTS");
  return v && *v && std::string(v) != "0";
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares `text` with the stored file (or stores it when updating).
inline void ExpectSnapshot(const std::string& name, const std::string& text) {
  const std::filesystem::path path = SourcePath("tests/app/terminal_snapshots/" + name + ".txt");
  if (UpdatingSnapshots()) {
    std::ofstream(path, std::ios::binary) << text;
    return;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; run with YG_UPDATE_SNAPSHOTS=1 to store it";
  EXPECT_EQ(ReadFile(path), text) << "snapshot " << name << " differs; YG_UPDATE_SNAPSHOTS=1 stores the new one";
}

// An empty data folder for the length of a test (a run that reads or writes progress sees no
// other test's); the folder in use before comes back after.
struct FreshDataFolder {
  explicit FreshDataFolder(const std::string& name)
      : path(std::filesystem::temp_directory_path() / ("yggrun-" + name + "-" + std::to_string(::getpid()))),
        previous(Application().persistentDataPath) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
    Application().persistentDataPath = path;
  }
  ~FreshDataFolder() {
    Application().persistentDataPath = previous;
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path path, previous;
};

struct Session {
  explicit Session(SessionOptions options, int cols = 80, int rows = 24) : session(engine, std::move(options)) {
    // The session's energy is its own (a store in memory, full at the start) and its real-time
    // clock follows the session's frames, so the title's countdown is the same at every run.
    TimeBasedValues& energy = TimeBasedValuesLibrary();
    energy.Reset();
    energy.SetStore(&energyStore);
    energy.SetClock([this] { return 1'700'000'000.0 + engine.GetTime().unscaledTime; });
    std::string error;
    started = session.Start(error);
    EXPECT_TRUE(started) << error;
    session.Front().Resize(cols, rows);
  }
  // One frame after `events`.
  void Frame(std::initializer_list<TerminalEvent> events = {}) {
    std::vector<TerminalEvent> list(events);
    session.Frame(list, 1.0f / 30.0f);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Key(int key) {
    Frame({TerminalEvent::Key(key)});
    Frames(4);  // the gesture plays over the next frames
  }
  ~Session() { TimeBasedValuesLibrary().Reset(); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  std::string Text() { return session.Front().Grid().ToText(); }
  template <typename T>
  T Shared(const std::string& id) {
    auto* v = engine.Assets().Find<SharedValue<T>>(id);
    return v ? v->Value() : T{};
  }

  PlayerPrefs energyStore;
  Engine engine;
  PlaySession session;
  bool started = false;
};

inline SessionOptions Screens() {
  SessionOptions o;
  o.content = ScreensFolder();
  return o;
}

}  // namespace yg::terminal::test
