#include "app/play_command.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <deque>
#include <memory>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "app/daily/daily_run.h"

#include "app/terminal/curses_screen.h"
#include "app/terminal/play_session.h"
#include "app/terminal/terminal_guard.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace yg {

namespace {
constexpr double kFrameSeconds = 1.0 / 30.0;
// While the game's time stands still, frames come this far apart (input still wakes it).
constexpr double kIdleFrameSeconds = 0.1;
constexpr size_t kKeptMessages = 20;

// Warnings and errors wait until the terminal is given back, then go to standard error.
class HeldMessages : public LogSink {
 public:
  void Write(const LogEntry& entry) override {
    if (entry.level != LogLevel::Warning && entry.level != LogLevel::Error) return;
    if (lines_.size() == kKeptMessages) lines_.pop_front();
    lines_.push_back(std::string(ToString(entry.level)) + ": " + entry.message +
                     (entry.context.empty() ? "" : " (" + entry.context + ")"));
  }
  void Print() const {
    for (const std::string& line : lines_) std::fprintf(stderr, "%s\n", line.c_str());
  }

 private:
  std::deque<std::string> lines_;
};

int RunPlay(terminal::SessionOptions options) {
  if (!isatty(STDIN_FILENO) || !isatty(STDOUT_FILENO)) {
    std::fprintf(stderr, "yggrun play: needs a terminal (standard input and output); `yggrun demo` plays headless\n");
    return 1;
  }
  // The application's data folder, as for the demo: the auto-save and the preferences live there,
  // so progress is kept from one launch to the next.
  options.dataDir = ResolveDataFolder(options.dataDir.string());
  if (const std::string problem = PrepareDataFolder(options.dataDir); !problem.empty()) {
    std::fprintf(stderr, "yggrun play: %s\n", problem.c_str());
    return 1;
  }
  Application().persistentDataPath = options.dataDir;
  if (const std::string problem = Preferences().Open(options.dataDir / PlayerPrefs::kFileName); !problem.empty())
    std::fprintf(stderr, "[warning] %s\n", problem.c_str());
  Engine engine;
  HeldMessages messages;
  ScopedSink attached(engine.Log(), messages);
  terminal::PlaySession session(engine, options);
  std::string error;
  if (!session.Start(error)) {
    std::fprintf(stderr, "yggrun play: %s\n", error.c_str());
    return 1;
  }

  int ended = 0;
  {
    terminal::TerminalGuard guard;
    terminal::CursesScreen screen;
    if (!screen.Open()) {
      std::fprintf(stderr, "yggrun play: cannot take over the terminal\n");
      return 1;
    }
    int cols = 0, rows = 0;
    screen.Size(cols, rows);
    session.Front().Resize(cols, rows);

    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    std::vector<terminal::TerminalEvent> events;
    events.reserve(128);
    while (!session.QuitRequested() && !(ended = terminal::TerminalGuard::EndRequested())) {
      const double interval = engine.GetTime().timeScale == 0 ? kIdleFrameSeconds : kFrameSeconds;
      const auto due = last + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(interval));
      const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(due - Clock::now()).count();
      bool resized = false;
      const auto& polled = screen.Poll(wait > 0 ? static_cast<int>(wait) : 0, resized);
      events.insert(events.end(), polled.begin(), polled.end());
      if (resized) {
        screen.Size(cols, rows);
        session.Front().Resize(cols, rows);
      }
      const Clock::time_point now = Clock::now();
      // Input wakes the loop early; it is kept for the frame that is due.
      if (now < due && !resized) continue;
      const float dt = static_cast<float>(std::chrono::duration<double>(now - last).count());
      last = now;
      session.Frame(events, dt);
      events.clear();
      screen.Present(session.Front().Grid());
      if (options.bell && session.Front().SceneView().HeavyHitTaken()) screen.Bell();
    }
    session.Quit();
    screen.Close();
  }
  const bool recorded = session.Finish();
  messages.Print();
  if (const std::string problem = Preferences().Save(); !problem.empty())
    std::fprintf(stderr, "yggrun play: the preferences were not saved: %s\n", problem.c_str());
  const scenarios::RunSummary& s = session.Run().Summary();
  std::printf("yggrun play: %s after %d frames, layer %d, %d gold, %d enemies killed\n",
              s.ended ? "won" : s.died ? "died" : "left", s.frames, s.layer, s.gold, s.battles.enemiesKilled);
  if (!recorded) {
    std::fprintf(stderr, "yggrun play: the recording %s could not be written in full\n", options.record.c_str());
    return 1;
  }
  // Ended by a signal: the game was quit in order; report it the usual way.
  return ended ? 128 + ended : 0;
}
}  // namespace

void AddPlayCommand(CLI::App& app, int& status) {
  CLI::App* play = app.add_subcommand("play", "Play the game in the terminal with the keyboard or the mouse");
  auto options = std::make_shared<terminal::SessionOptions>();
  play->add_option("--seed", options->seed, "Seed of the run's random draws")->capture_default_str();
  play->add_option("--character", options->character, "The character to play");
  play->add_option("--data-dir", options->dataDir, "Folder where progress is kept (created when missing)");
  play->add_option("--content", options->content, "Content folder (default: the game's content/)");
  play->add_option("--record", options->record, "Write each frame's delta and input to FILE (JSON lines)");
  auto daily = std::make_shared<bool>(false);
  play->add_flag("--daily", *daily,
                 "Play today's daily run: the same seed for every player this UTC day (`yggrun board submit` sends "
                 "its recording to a board)");
  play->add_flag("--bell", options->bell, "Ring the terminal's bell when the hero takes a heavy hit");
  play->add_flag("--watch", options->watch,
                 "Reload changed content files at the next level entry (a change with errors is shown and the "
                 "last good content kept)");
  play->add_flag("--autopilot", options->autopilot, "Let the autopilot take the doors and fight, as in the demo");
  // A recording replays from a run's start, which a kept run is not.
  play->add_flag("--continue", options->resume,
                 "Take up the run kept in the data folder (it goes on from its last level's entry)")
      ->excludes("--record")
      ->excludes("--character");
  play->callback([options, daily, play, &status] {
    terminal::SessionOptions o = *options;
    if (*daily) {
      if (play->count("--seed") > 0) {
        std::fprintf(stderr, "yggrun play: --daily plays the day's seed; give no --seed with it\n");
        status = 1;
        return;
      }
      o.daily = daily::UtcDay(std::time(nullptr));
      o.contentVersion = daily::ContentVersion(terminal::ContentFolder(o.content));
      o.seed = daily::DailySeed(o.daily, o.contentVersion);
    }
    status = RunPlay(o);
  });
}

}  // namespace yg
