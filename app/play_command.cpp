#include "app/play_command.h"

#include <unistd.h>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/daily/daily_run.h"

#include "app/terminal/curses_screen.h"
#include "app/terminal/play_session.h"
#include "app/terminal/terminal_guard.h"
#include "platform/app_info/app_info.h"
#include "platform/energy/time_based_values.h"
#include "platform/engine.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"

namespace yg {

namespace {
constexpr double kFrameSeconds = 1.0 / 30.0;
// While the game's time stands still, frames come this far apart (input still wakes it).
constexpr double kIdleFrameSeconds = 0.1;
// When a further message arrives the oldest is dropped, so a warning repeated every frame cannot
// grow the queue: after 25 messages, numbers 6 to 25 remain.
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
    for (const std::string& line : notes_) std::printf("yggrun play: %s\n", line.c_str());
  }
  // A line for the player once the terminal is given back (standard output).
  void Note(std::string line) { notes_.push_back(std::move(line)); }

 private:
  std::deque<std::string> lines_;
  std::vector<std::string> notes_;
};

// The daily run's settings over the player's own: the day's seed, from a fresh start in the game
// scene (no progress, preferences or lessons of the player's, as a replay plays it), recorded
// (to --record, else into the data folder's daily/ folder) and numbered among the day's daily runs
// of this data folder (the first is the counted one).
terminal::SessionOptions DailyOptions(const terminal::SessionOptions& own, const std::filesystem::path& record) {
  terminal::SessionOptions o = own;
  o.daily = daily::UtcDay(std::time(nullptr));
  o.contentVersion = daily::ContentVersion(terminal::ContentFolder(o.content));
  o.seed = daily::DailySeed(o.daily, o.contentVersion);
  o.title = false;
  o.lessons = false;
  o.resume = false;
  o.character.clear();
  o.autopilot = false;
  // The count of the day's daily runs, kept beside the recordings.
  const std::filesystem::path folder = own.dataDir / "daily";
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  int begun = 0;
  std::string day;
  if (std::ifstream in(folder / "begun"); in >> day >> begun && day != o.daily) begun = 0;
  o.attempt = begun + 1;
  std::ofstream(folder / "begun") << o.daily << ' ' << o.attempt << '\n';
  o.record = record.empty() ? folder / fmt::format("daily-{}-{}.jsonl", o.daily, o.attempt) : record;
  o.dataDir.clear();
  return o;
}

struct Played {
  bool dailyAsked = false;
  bool dailyOver = false;
  int ended = 0;  // the signal that ended it
  bool recorded = true;
  scenarios::RunSummary summary;
};

// One session on the open terminal, until it is quit, a signal comes or it turns to or from the
// daily run.
bool PlayOn(terminal::CursesScreen& screen, const terminal::SessionOptions& options, HeldMessages& messages,
            Played& played, std::string& error) {
  Engine engine;
  ScopedSink attached(engine.Log(), messages);
  terminal::PlaySession session(engine, options);
  if (!session.Start(error)) return false;
  if (!options.daily.empty())
    session.ShowNote(fmt::format("Daily run {}: {}", options.daily,
                                 options.attempt > 1 ? "practice (today's counted run was played already)" : "counted"),
                     6);
  int cols = 0, rows = 0;
  screen.Size(cols, rows);
  session.Front().Resize(cols, rows);
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  std::vector<terminal::TerminalEvent> events;
  events.reserve(128);
  while (!session.QuitRequested() && !session.DailyAsked() && !session.DailyOver() &&
         !(played.ended = terminal::TerminalGuard::EndRequested())) {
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
  played.dailyAsked = session.DailyAsked();
  played.dailyOver = session.DailyOver();
  session.Quit();
  played.recorded = session.Finish();
  played.summary = session.Run().Summary();
  if (!options.daily.empty() && session.DailyEnded() && played.recorded)
    messages.Note(fmt::format("the daily run {} is recorded in {}; `yggrun board submit {} --server URL` sends it to a "
                              "board",
                              options.daily, options.record.string(), options.record.string()));
  return true;
}

int RunPlay(terminal::SessionOptions options, bool daily) {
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
  const std::filesystem::path dataFolder = options.dataDir;
  Application().persistentDataPath = dataFolder;
  if (const std::string problem = Preferences().Open(dataFolder / PlayerPrefs::kFileName); !problem.empty())
    std::fprintf(stderr, "[warning] %s\n", problem.c_str());
  // --record names the daily run's recording with --daily, else the player's own game's.
  const std::filesystem::path dailyRecord = daily ? options.record : std::filesystem::path();
  if (daily) options.record.clear();
  HeldMessages messages;
  Played played;
  std::string error;
  bool started = true;
  bool recorded = true;
  {
    terminal::TerminalGuard guard;
    terminal::CursesScreen screen;
    if (!screen.Open()) {
      std::fprintf(stderr, "yggrun play: cannot take over the terminal\n");
      return 1;
    }
    for (bool inDaily = daily;;) {
      terminal::SessionOptions o = inDaily ? DailyOptions(options, dailyRecord) : options;
      // The daily run is played from a fresh start: none of the player's saves, preferences or energy.
      PlayerPrefs fresh;
      TimeBasedValues freshEnergy;
      if (inDaily) {
        Application().persistentDataPath.clear();
        std::swap(Preferences(), fresh);
        std::swap(TimeBasedValuesLibrary(), freshEnergy);
      }
      played = Played{};
      started = PlayOn(screen, o, messages, played, error);
      if (inDaily) {
        std::swap(TimeBasedValuesLibrary(), freshEnergy);
        std::swap(Preferences(), fresh);
        Application().persistentDataPath = dataFolder;
      }
      recorded = recorded && played.recorded;
      if (!started || played.ended || !(played.dailyAsked || played.dailyOver)) break;
      inDaily = played.dailyAsked;
      // A continued run of the player's own is not taken up again, nor recorded twice.
      options.resume = false;
      options.record.clear();
    }
    screen.Close();
  }
  messages.Print();
  if (!started) {
    std::fprintf(stderr, "yggrun play: %s\n", error.c_str());
    return 1;
  }
  if (const std::string problem = Preferences().Save(); !problem.empty())
    std::fprintf(stderr, "yggrun play: the preferences were not saved: %s\n", problem.c_str());
  const scenarios::RunSummary& s = played.summary;
  std::printf("yggrun play: %s after %d frames, layer %d, %d gold, %d enemies killed\n",
              s.ended ? "won" : s.died ? "died" : "left", s.frames, s.layer, s.gold, s.battles.enemiesKilled);
  if (!recorded) {
    std::fprintf(stderr, "yggrun play: a recording could not be written in full\n");
    return 1;
  }
  // Ended by a signal: the game was quit in order; report it the usual way.
  return played.ended ? 128 + played.ended : 0;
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
    if (*daily) {
      for (const char* given : {"--seed", "--character", "--autopilot", "--continue"})
        if (play->count(given) > 0) {
          std::fprintf(stderr, "yggrun play: --daily plays the day's run, the same for every player; give no %s with it\n",
                       given);
          status = 1;
          return;
        }
    }
    status = RunPlay(*options, *daily);
  });
}

}  // namespace yg
