#pragma once
// PlaySession: a run of the game played through the terminal front end, without the terminal
// itself: the run scenario on a content folder (the autopilot off unless asked for), the front
// end drawing it and turning terminal events into input, and an optional recording of every
// frame's delta and input. `yggrun play` drives it from ncurses; tests drive it with events.
// Replay() plays a recording headless.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "app/scenarios/content_watch.h"
#include "app/scenarios/run_scenario.h"
#include "app/terminal/front_end.h"
#include "app/terminal/play_record.h"
#include "app/terminal/terminal_event.h"

namespace yg::terminal {

struct SessionOptions {
  int seed = 1;
  std::string content;            // empty: the game's content
  std::string character;
  std::filesystem::path dataDir;  // created when missing
  bool autopilot = false;         // the autopilot takes doors and fights, as in the demo
  bool title = true;              // begin at the title screen (else in the game scene itself)
  bool lessons = true;            // the first battle teaches, until taught (never with the autopilot)
  bool resume = false;            // take up the run kept in the data folder (in the game scene)
  std::filesystem::path record;   // empty: no recording
  bool watch = false;             // reload changed content files at the next level entry
  std::string daily;              // the UTC day of a daily run ("": not one); seed is its seed
  std::string contentVersion;     // of a daily run, for its recording
  int attempt = 0;                // of a daily run: the player's how-manieth of the day
  bool bell = false;              // ring the terminal's bell when the hero takes a heavy hit
  FrontEndOptions frontEnd;
};

class PlaySession {
 public:
  PlaySession(Engine& engine, SessionOptions options);
  ~PlaySession();

  // Loads the content, opens the recording and starts the run; false with `error` set when
  // any of it fails (nothing is started then).
  bool Start(std::string& error);
  // One frame of `dt` real seconds after the terminal reported `events`.
  void Frame(std::span<const TerminalEvent> events, float dt);
  // The application's pause and quit moments, in that order (progress is saved there).
  void Quit();
  // Closes the recording and fills the run's summary; false when the recording failed.
  bool Finish();

  // A line over the top row for `seconds` of play (a content reload's outcome, the daily run).
  void ShowNote(std::string line, float seconds);

  FrontEnd& Front() { return front_; }
  scenarios::RunScenario& Run() { return *run_; }
  bool QuitRequested() const { return front_.QuitConfirmed(); }
  // The title's "Daily run" was chosen (a session that is not the daily run).
  bool DailyAsked() const { return dailyAsked_; }
  // The daily run's player left it (its end screen's Continue): back to the player's own game.
  bool DailyOver() const { return dailyOver_; }
  // The daily run came to its end (its recording ends there).
  bool DailyEnded() const { return dailyEnded_; }

 private:
  Engine& engine_;
  SessionOptions options_;
  FrontEnd front_;
  std::unique_ptr<scenarios::RunScenario> run_;
  PlayRecorder recorder_;
  bool quit_ = false;
  bool dailyAsked_ = false;
  bool dailyOver_ = false;
  bool dailyEnded_ = false;
  bool recordClosed_ = true;
  // --watch: the content folder, and how long the last reload's line stays on screen.
  std::unique_ptr<scenarios::ContentWatch> watch_;
  float noteSeconds_ = 0;
};

// The folder a content option names: the game's content when empty.
std::filesystem::path ContentFolder(const std::string& content);
// Creates the data folder when missing; false with `error` when it cannot be made or is no folder.
bool PrepareDataFolder(const std::filesystem::path& dir, std::string& error);

struct ReplayResult {
  scenarios::RunSummary summary;
  std::string summaryLine;
  uint64_t hash = 0;
};
// Plays a recording headless at full speed; false with `error` when its content cannot load.
// With `loaded`, it plays in that engine, which holds the content already (loaded, never stepped;
// the recording's content folder is not read).
bool Replay(const PlayRecording& recording, ReplayResult& out, std::string& error, Engine* loaded = nullptr);

}  // namespace yg::terminal
