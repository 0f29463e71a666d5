#pragma once
// WebGame: one browser page's game: its own engine playing a run of the content (the run
// scenario with the autopilot off, as `yggrun play` does), fed the page's pointer and key
// messages and drawn as frame messages. Everything it does happens on the server's game loop
// thread; the process-wide generators and the character records' lookup are swapped in around
// its frames, so that each game keeps its own (the same seed and input give the same run). So
// are the preferences store and the energy library: each page's preferences (language,
// volumes, quality, the chosen character) and energy live in its slot's "PlayerPrefs.json",
// beside its save. The game may be made on one thread and stepped on another, one at a time.
//
// The run starts at the first frame after the page said its screen size (or after a second
// without it), so that a recording's header carries the size it started with. A recording is
// the terminal's format: the header, then each frame's delta and input reports; a later resize
// is a "screen" report. `yggrun replay` plays it back to the same summary and state hash.

#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>

#include "app/terminal/front_end.h"
#include "app/terminal/input_feed.h"
#include "app/terminal/play_record.h"
#include "app/web/frame_builder.h"
#include "app/web/message_codec.h"
#include "platform/content/content_error.h"
#include "platform/energy/time_based_values.h"
#include "platform/random/random.h"
#include "platform/storage/player_prefs.h"
#include "progression/character_data_database.h"

namespace yg {
class Engine;
}
namespace yg::scenarios {
class ContentWatch;
class RunScenario;
}

namespace yg::web {

// What kind of game a page plays: its own (its slot's progress), the day's daily run (from a
// fresh start, recorded, its progress not kept), or the replay of a recorded run (the page
// only watches; the input comes from the recording).
enum class GameKind { Own, Daily, Watch };

struct GameOptions {
  std::filesystem::path content;  // the content folder loaded
  std::string contentOption;      // as the server was given it (empty: the game's content), for recordings
  std::string slot;               // the page's save slot: its files go under "browser/<slot>/"
  int seed = 1;
  std::filesystem::path record;   // empty: no recording
  // Reload changed content files at the next level entry, reporting each outcome to `log`.
  bool watch = false;
  std::function<void(const std::string&)> log;
  GameKind kind = GameKind::Own;
  // Daily: the day and content version its recording names (seed is the day's seed).
  std::string day;
  std::string contentVersion;
  // Watch: the recording played (its header gives the seed, start and screen).
  terminal::PlayRecording replay;
};

class WebGame {
 public:
  explicit WebGame(GameOptions options);
  ~WebGame();
  WebGame(const WebGame&) = delete;
  WebGame& operator=(const WebGame&) = delete;

  // Content errors: the game does not start.
  const ContentErrors& Errors() const { return errors_; }
  // Why the recording could not be written (the game plays on without it), once started.
  const std::string& RecordError() const { return recordError_; }
  // What was wrong with the slot's preferences file when it was read (it was moved aside).
  const std::string& PreferencesProblem() const { return prefsProblem_; }
  int Seed() const { return options_.seed; }
  GameKind Kind() const { return options_.kind; }
  const std::filesystem::path& RecordPath() const { return options_.record; }
  // An own game whose title's "Daily run" was tapped: the page is to play the daily run now.
  bool DailyAsked() const { return dailyAsked_; }
  // A daily game whose run came to its end: its recording is closed and whole (true once).
  bool TakeDailyFinished() { return std::exchange(dailyFinished_, false); }
  // A daily game whose player left its end screen: the page goes back to its own game.
  bool DailyOver() const { return dailyOver_; }
  Engine& GetEngine() { return *engine_; }
  scenarios::RunScenario& Run() { return *run_; }
  bool Started() const { return started_; }
  // Whether the game took up the run its slot kept instead of starting at the title.
  bool Continued() const { return continued_; }

  // Feeds one message of the page to the engine's input (resize and visibility included). Keys
  // are taps, as in the terminal: a key's press is played down and up (and plays the terminal's
  // shortcut for it, Q aside: a page is closed, not quit); its release is ignored.
  void Apply(const InputMessage& message);
  // Steps one frame of `dt` seconds unless the page is hidden.
  void Step(float dt);
  // Builds the frame's message (changes since the last one) into `bytes`.
  void Draw(std::string& bytes);
  // The next frame carries everything (the page missed frames).
  void Resync() { builder_.Reset(); }
  bool Hidden() const { return hidden_; }
  // The application's pause and quit moments (the game is saved there), then the run's summary
  // and the recording's end. Returns an empty string, or what went wrong (the first error logged
  // while saving, or why the preferences could not be written).
  std::string Quit();
  // After Quit: the run's summary line and state hash (what `yggrun replay` prints).
  const std::string& SummaryLine() const { return summaryLine_; }
  uint64_t StateHash() const { return hash_; }

 private:
  class Scope;
  void Start();
  void WatchGameEvents();
  void StepReplay();

  GameOptions options_;
  std::unique_ptr<Engine> engine_;
  std::unique_ptr<scenarios::RunScenario> run_;
  // The terminal's front end without its terminal, for its keys: a page's keys do what they do
  // in the terminal (numbers press the numbered buttons, arrows strike, Esc pauses ...), its
  // pointers go straight to the feed.
  std::unique_ptr<terminal::FrontEnd> front_;
  terminal::InputFeed* feed_ = nullptr;
  // Once a key came the page is played with the keyboard: its frames number the buttons the
  // number keys press, as the terminal does.
  bool keyboard_ = false;
  std::vector<FrameBuilder::Badge> badges_;
  terminal::PlayRecorder recorder_;
  std::unique_ptr<scenarios::ContentWatch> watch_;
  ContentErrors errors_;
  FrameBuilder builder_;
  FrameMessage frame_;
  Random random_;
  Random shuffle_;
  CharacterDataDatabase::Shared characters_;
  PlayerPrefs prefs_;
  TimeBasedValues energy_;
  std::string prefsProblem_;
  std::string recordError_;
  std::string summaryLine_;
  uint64_t hash_ = 0;
  int framesWithoutSize_ = 0;
  size_t replayFrame_ = 0;
  bool dailyAsked_ = false;
  bool dailyFinished_ = false;
  bool dailyEnded_ = false;
  bool dailyOver_ = false;
  bool sized_ = false;
  bool started_ = false;
  bool continued_ = false;
  bool hidden_ = false;
  bool quit_ = false;
};

}  // namespace yg::web
