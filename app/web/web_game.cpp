#include "app/web/web_game.h"

#include "app/scenarios/content_watch.h"

#include <system_error>
#include <utility>

#include "app/scenarios/run_scenario.h"
#include "app/terminal/state_hash.h"
#include "foundation/array_utility.h"
#include "persistence/save_file.h"
#include "persistence/saved_run.h"
#include "platform/app_info/app_info.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/reactive.h"
#include "platform/render.h"

namespace yg::web {

namespace {
// Frames a game waits for the page's screen size before it starts with the default one.
constexpr int kFramesWithoutSize = 30;

// The terminal's key for a page's key (letters in lower case), or 0 for a key the terminal
// gives no shortcut.
int TerminalKey(KeyCode code) {
  const int c = static_cast<int>(code);
  if (c >= static_cast<int>(KeyCode::A) && c <= static_cast<int>(KeyCode::Z)) return 'a' + (c - static_cast<int>(KeyCode::A));
  if (c >= static_cast<int>(KeyCode::Alpha0) && c <= static_cast<int>(KeyCode::Alpha9))
    return '0' + (c - static_cast<int>(KeyCode::Alpha0));
  switch (code) {
    case KeyCode::Space: return ' ';
    case KeyCode::UpArrow: return terminal::kKeyUp;
    case KeyCode::DownArrow: return terminal::kKeyDown;
    case KeyCode::LeftArrow: return terminal::kKeyLeft;
    case KeyCode::RightArrow: return terminal::kKeyRight;
    case KeyCode::Escape: return terminal::kKeyEscape;
    default: return 0;
  }
}

scenarios::RunOptions PlayerRun(const GameOptions& options) {
  // A person plays from the title: no autopilot at doors, in battles or in shops. The daily run
  // starts in the game scene itself, without lessons, the same for every player; a replay starts
  // as its recording did.
  scenarios::RunOptions o(options.seed);
  o.fight = false;
  o.chooseDoors = false;
  o.startAtTitle = options.kind == GameKind::Own;
  o.lessons = options.kind == GameKind::Own;
  if (options.kind == GameKind::Watch) {
    o.startAtTitle = options.replay.header.title;
    o.lessons = options.replay.header.lessons;
  }
  return o;
}

GameOptions Prepared(GameOptions options) {
  if (options.kind == GameKind::Watch) options.seed = options.replay.header.seed;
  return options;
}

// Where a game's save files go under the data folder: a daily run and a replay keep theirs
// apart from the slot's own, in a folder emptied before and after them (they start fresh).
std::string SaveFolder(const GameOptions& options) {
  switch (options.kind) {
    case GameKind::Daily: return "browser/" + options.slot + "/daily/";
    case GameKind::Watch: return "browser/" + options.slot + "/replay/";
    case GameKind::Own: break;
  }
  return "browser/" + options.slot + "/";
}
}  // namespace

// Puts the game's generators and character records in place of the process-wide ones for the
// length of a call.
class WebGame::Scope {
 public:
  explicit Scope(WebGame& game) : game_(game) {
    GlobalRandom().SetState(game_.random_.GetState());
    ArrayUtility::ShuffleGenerator().SetState(game_.shuffle_.GetState());
    std::swap(CharacterDataDatabase::SharedState(), game_.characters_);
    std::swap(Preferences(), game_.prefs_);
    std::swap(TimeBasedValuesLibrary(), game_.energy_);
  }
  ~Scope() {
    std::swap(TimeBasedValuesLibrary(), game_.energy_);
    std::swap(Preferences(), game_.prefs_);
    game_.random_.SetState(GlobalRandom().GetState());
    game_.shuffle_.SetState(ArrayUtility::ShuffleGenerator().GetState());
    std::swap(CharacterDataDatabase::SharedState(), game_.characters_);
  }

 private:
  WebGame& game_;
};

WebGame::WebGame(GameOptions options)
    : options_(Prepared(std::move(options))),
      engine_(std::make_unique<Engine>()),
      random_(options_.seed),
      shuffle_(options_.seed) {
  // Each page keeps its own save files and preferences; a daily run and a replay start from none.
  const std::string folder = SaveFolder(options_);
  if (!Application().persistentDataPath.empty()) {
    const std::filesystem::path saves = Application().persistentDataPath / folder;
    std::error_code ignored;
    if (options_.kind != GameKind::Own) std::filesystem::remove_all(saves, ignored);
    std::filesystem::create_directories(saves, ignored);
    if (options_.kind == GameKind::Own) prefsProblem_ = prefs_.Open(saves / PlayerPrefs::kFileName);
  }
  if (options_.kind == GameKind::Watch) {
    engine_->GetScreen().width = options_.replay.header.screenWidth;
    engine_->GetScreen().height = options_.replay.header.screenHeight;
  }
  Scope scope(*this);
  run_ = std::make_unique<scenarios::RunScenario>(*engine_, options_.content, PlayerRun(options_),
                                                  [this](double, std::string_view text) {
                                                    if (text.starts_with("summary: ")) summaryLine_ = std::string(text);
                                                  });
  errors_ = run_->Errors();
  front_ = std::make_unique<terminal::FrontEnd>(*engine_);
  front_->Resize(120, 40);
  feed_ = &front_->Feed();
  if (!errors_.empty()) return;
  for (SaveFile* file : engine_->Assets().FindAll<SaveFile>()) file->fileName = folder + file->fileName;
  for (SavedRun* kept : engine_->Assets().FindAll<SavedRun>()) kept->fileName = folder + kept->fileName;
  WatchGameEvents();
}

// The title's "Daily run" in a page's own game, and the player leaving a daily run's end.
void WebGame::WatchGameEvents() {
  if (options_.kind == GameKind::Own)
    if (auto* chosen = engine_->Assets().Find<SharedEventBase>("DailyRunChosen"))
      chosen->SubscribeVoid([this] { dailyAsked_ = true; });
  if (options_.kind == GameKind::Daily)
    if (auto* leave = engine_->Assets().Find<SharedEventBase>("LeaveRun"))
      leave->SubscribeVoid([this] { dailyOver_ = true; });
}

WebGame::~WebGame() {
  if (!quit_) Quit();
  {
    Scope scope(*this);
    engine_->Scenes().beforeActivate = nullptr;
    run_.reset();
    engine_.reset();
  }
  if (options_.kind != GameKind::Own && !Application().persistentDataPath.empty()) {
    // What a daily run or a replay saved is not kept; a page's folder made for a replay goes too.
    std::error_code ignored;
    const std::filesystem::path slot = Application().persistentDataPath / "browser" / options_.slot;
    std::filesystem::remove_all(Application().persistentDataPath / SaveFolder(options_), ignored);
    std::filesystem::remove(slot, ignored);  // only when it holds nothing else
  }
}

void WebGame::Start() {
  started_ = true;
  if (options_.watch) {
    watch_ = std::make_unique<scenarios::ContentWatch>(options_.content);
    // Changes are taken in as a scene activates, before its objects are built.
    engine_->Scenes().beforeActivate = [this](const std::string&) {
      if (!watch_->Pending()) return;
      const std::string line = "game " + options_.slot + ": " + scenarios::ContentWatch::Describe(watch_->Apply(*engine_));
      if (options_.log) options_.log(line);
    };
  }
  // A page that comes back (reloaded, or connected again after it was closed) goes on with the
  // run its slot kept, from that run's last level entry.
  continued_ = options_.kind == GameKind::Own && !Application().persistentDataPath.empty() &&
               run_->ContinueKeptRun().empty();
  if (options_.kind == GameKind::Watch) {
    // The recording's screen, whatever the page's: the page scales the picture to its canvas.
    engine_->GetScreen().width = options_.replay.header.screenWidth;
    engine_->GetScreen().height = options_.replay.header.screenHeight;
  } else if (continued_ && !options_.record.empty()) {
    recordError_ = "a continued run is not recorded (a recording replays from a run's start)";
  } else if (!options_.record.empty()) {
    terminal::RecordHeader h;
    h.seed = options_.seed;
    h.content = options_.contentOption;
    h.screenWidth = engine_->GetScreen().width;
    h.screenHeight = engine_->GetScreen().height;
    h.title = options_.kind == GameKind::Own;
    h.lessons = options_.kind == GameKind::Own;
    if (options_.kind == GameKind::Daily) {
      h.daily = options_.day;
      h.contentVersion = options_.contentVersion;
    }
    recorder_.Open(options_.record, h, recordError_);
  }
  run_->Start();
}

void WebGame::Apply(const InputMessage& m) {
  Screen& screen = engine_->GetScreen();
  // A replay's input is its recording's: the page's pointers and keys go nowhere, and its
  // screen stays the recording's.
  if (options_.kind == GameKind::Watch && m.type != InputType::Visibility) {
    if (m.type == InputType::Resize) sized_ = true;
    return;
  }
  switch (m.type) {
    case InputType::Pointer: {
      const Vector2 at(m.x, static_cast<float>(screen.height) - m.y);
      if (m.phase == PointerPhase::Down) feed_->Down(m.pointerId, at);
      if (m.phase == PointerPhase::Move) feed_->Move(m.pointerId, at);
      if (m.phase == PointerPhase::Up) feed_->Up(m.pointerId, at);
      break;
    }
    case InputType::Key: {
      if (!m.down) break;
      keyboard_ = true;
      const KeyCode code = static_cast<KeyCode>(m.key);
      const int key = TerminalKey(code);
      if (key == 0 || key == 'q') {
        feed_->Tap(code);
        break;
      }
      // What is on the screen now: the numbered buttons, the enemies, the hero.
      Scope scope(*this);
      front_->Draw();
      front_->Handle(terminal::TerminalEvent::Key(key));
      break;
    }
    case InputType::Resize:
      if (screen.width == m.width && screen.height == m.height && sized_) break;
      sized_ = true;
      screen.width = m.width;
      screen.height = m.height;
      screen.dpi = static_cast<float>(m.dpi);
      front_->SetScreen(m.width, m.height);
      if (started_) {
        terminal::InputReport r;
        r.kind = terminal::InputReport::Kind::Screen;
        r.position = {static_cast<float>(m.width), static_cast<float>(m.height)};
        feed_->Report(r);
      }
      break;
    case InputType::Visibility:
      if (m.hidden != hidden_) {
        hidden_ = m.hidden;
        Scope scope(*this);
        // Going to the background saves the game. The recording keeps the moment in the next
        // frame's input, before that frame's step, as it came.
        engine_->SetApplicationPaused(hidden_);
        if (started_ && options_.kind != GameKind::Watch) {
          terminal::InputReport r;
          r.kind = terminal::InputReport::Kind::Hidden;
          r.position.x = hidden_ ? 1.0f : 0.0f;
          feed_->Report(r);
        }
      }
      break;
  }
}

void WebGame::Step(float dt) {
  if (hidden_ || quit_ || !errors_.empty()) return;
  Scope scope(*this);
  if (!started_) {
    if (!sized_ && ++framesWithoutSize_ < kFramesWithoutSize) return;
    Start();
  }
  if (options_.kind == GameKind::Watch) return StepReplay();
  front_->FeedInput();
  recorder_.WriteFrame(dt, feed_->Frame());
  feed_->Clear();
  if (watch_) watch_->Poll(dt);
  run_->Step(dt);
  if (options_.kind == GameKind::Daily && !dailyEnded_ && (run_->Ended() || run_->Died())) {
    // The daily run is over: its recording ends here, as the run does.
    dailyEnded_ = dailyFinished_ = true;
    if (!recorder_.Close() && recordError_.empty()) recordError_ = "the recording could not be written in full";
    if (!recordError_.empty()) dailyFinished_ = false;
  }
}

// One recorded frame a frame: its input reports, then its step; the last frame stays on screen.
void WebGame::StepReplay() {
  const std::vector<terminal::RecordedFrame>& frames = options_.replay.frames;
  if (replayFrame_ >= frames.size()) return;
  const terminal::RecordedFrame& frame = frames[replayFrame_++];
  for (const terminal::InputReport& r : frame.reports) {
    if (r.kind == terminal::InputReport::Kind::Screen) {
      engine_->GetScreen().width = static_cast<int>(r.position.x);
      engine_->GetScreen().height = static_cast<int>(r.position.y);
    }
    if (r.kind == terminal::InputReport::Kind::Hidden) engine_->SetApplicationPaused(r.position.x != 0);
    feed_->Report(r);
  }
  feed_->Clear();
  run_->Step(frame.dt);
}

void WebGame::Draw(std::string& bytes) {
  if (keyboard_ && started_) {
    front_->Draw();
    badges_.clear();
    const auto& targets = front_->Interface().Targets();
    for (size_t i = 0; i < targets.size() && i < 10; ++i)
      badges_.push_back({front_->Mapping().CellCentre(targets[i].col, targets[i].row), static_cast<int>(i + 1)});
    builder_.SetBadges(badges_);
  }
  builder_.Build(*engine_, frame_);
  EncodeFrame(frame_, bytes);
}

std::string WebGame::Quit() {
  if (quit_) return {};
  quit_ = true;
  if (!errors_.empty()) return {};
  Scope scope(*this);
  CaptureSink quitLog;
  {
    ScopedSink attached(engine_->Log(), quitLog);
    // As a replay ends: the pause moment, then the quit moment.
    if (!hidden_) engine_->SetApplicationPaused(true);
    engine_->Quit();
  }
  std::string problem;
  for (const LogEntry& entry : quitLog.entries)
    if (entry.level == LogLevel::Error || entry.level == LogLevel::Exception) {
      problem = "errors while saving: " + entry.message;
      break;
    }
  if (const std::string prefsError = Preferences().Save(); !prefsError.empty() && problem.empty())
    problem = "the preferences were not saved: " + prefsError;
  if (started_) {
    run_->Finish();
    hash_ = terminal::StateHash(*engine_, run_->Summary());
  }
  if (!recorder_.Close() && recordError_.empty()) recordError_ = "the recording could not be written in full";
  return problem;
}

}  // namespace yg::web
