/*
 * Drives one run of the game from terminal events and can replay its recording without them. Start
 * builds the scenario, chooses the character, opens the recording and hooks up the optional
 * content watch before it starts the run. Frame then turns events into input, records that input,
 * steps the run and draws it; Quit and Finish wind it down. Replay builds its options and chooses
 * its character through the same helpers, then feeds the recorded frames to the same kind of
 * scenario, so a change to one path's setup or frame order has to be made in the other too.
 */
#include "app/terminal/play_session.h"

#include <fmt/format.h>

#include <memory>
#include <sstream>
#include <system_error>

#include "app/scenarios/game_content.h"
#include "app/terminal/state_hash.h"
#include "platform/engine.h"
#include "platform/reactive.h"
#include "platform/render.h"
#include "platform/storage/player_prefs.h"
#include "progression/character_database.h"

namespace yg::terminal {

std::filesystem::path ContentFolder(const std::string& content) {
  return content.empty() ? DefaultContentFolder() : std::filesystem::path(content);
}

// An empty path succeeds without touching the disk, so callers may pass on an unset data folder.
bool PrepareDataFolder(const std::filesystem::path& dir, std::string& error) {
  if (dir.empty()) return true;
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  // The short circuit keeps a creation error, since is_directory would overwrite ec. When that
  // second check fails with ec clear there is no system message, hence the fallback text.
  if (ec || !std::filesystem::is_directory(dir, ec)) {
    error = fmt::format("cannot use {} as the data folder: {}", dir.string(),
                        ec ? ec.message() : std::string("it is not a folder"));
    return false;
  }
  return true;
}

namespace {
scenarios::RunOptions RunOptionsOf(int seed, bool autopilot, bool title, bool lessons, const std::string& character,
                                   const std::filesystem::path& dataDir) {
  scenarios::RunOptions o(seed);
  // The autopilot overrides the lessons: asking for both gives a run without lessons.
  o.lessons = lessons && !autopilot;
  o.startAtTitle = title;
  o.fight = autopilot;
  o.chooseDoors = autopilot;
  o.character = character;
  o.dataDir = dataDir;
  return o;
}

// Makes `id` the character to play: the current character's value and its preference (which
// the title screen reads when it loads); empty when fine, else why not.
std::string ChoosePlayedCharacter(Engine& engine, const std::string& id) {
  std::string problem = yg::ChooseCharacter(engine, id);
  // Written only after the choice succeeds, so a refused id leaves the stored preference as it
  // was.
  if (problem.empty()) Preferences().SetString("CurrentCharacter", id);
  return problem;
}

std::string ErrorsText(const ContentErrors& errors, const std::filesystem::path& folder) {
  std::ostringstream out;
  PrintContentErrors(errors, out);
  out << "the content of " << folder.string() << " has errors; not starting";
  return out.str();
}
}  // namespace

// Members are initialised in declaration order, so options_ has to stay declared before front_:
// front_ reads options_.frontEnd, and the parameter has been moved from by then.
PlaySession::PlaySession(Engine& engine, SessionOptions options)
    : engine_(engine), options_(std::move(options)), front_(engine, options_.frontEnd) {}

PlaySession::~PlaySession() {
  // The hook captures this, so it must not outlive the session. It is cleared only when this
  // session set one.
  if (watch_) engine_.Scenes().beforeActivate = nullptr;
}

bool PlaySession::Start(std::string& error) {
  if (!PrepareDataFolder(options_.dataDir, error)) return false;
  const std::filesystem::path folder = ContentFolder(options_.content);
  run_ = std::make_unique<scenarios::RunScenario>(
      engine_, folder, RunOptionsOf(options_.seed, options_.autopilot, options_.title, options_.lessons, options_.character,
                   options_.dataDir), nullptr);
  if (!run_->Errors().empty()) {
    error = ErrorsText(run_->Errors(), folder);
    return false;
  }
  if (!options_.character.empty()) {
    if (std::string problem = ChoosePlayedCharacter(engine_, options_.character); !problem.empty()) {
      error = std::move(problem);
      return false;
    }
  }
  if (options_.resume)
    if (std::string problem = run_->ContinueKeptRun(); !problem.empty()) {
      error = "nothing to continue: " + problem;
      return false;
    }
  if (!options_.record.empty()) {
    RecordHeader h;
    h.seed = options_.seed;
    h.content = options_.content;
    h.character = options_.character;
    h.autopilot = options_.autopilot;
    h.title = options_.title;
    // Holds the value the run really uses, by the same rule as RunOptionsOf, rather than the
    // option as given.
    h.lessons = options_.lessons && !options_.autopilot;
    h.screenWidth = options_.frontEnd.screenWidth;
    h.screenHeight = options_.frontEnd.screenHeight;
    h.daily = options_.daily;
    h.contentVersion = options_.contentVersion;
    h.attempt = options_.attempt;
    // Comes after the content, character and resume checks, so a start refused by one of those
    // never opens the recording.
    if (!recorder_.Open(options_.record, h, error)) return false;
  }
  if (options_.watch) {
    watch_ = std::make_unique<scenarios::ContentWatch>(folder);
    // The changes are taken in as a scene activates, before its objects are built: the level
    // about to be entered is the first to use them.
    engine_.Scenes().beforeActivate = [this](const std::string&) {
      if (!watch_->Pending()) return;
      const scenarios::ContentWatch::Outcome outcome = watch_->Apply(engine_);
      const std::string line = scenarios::ContentWatch::Describe(outcome);
      if (outcome.applied) engine_.Log().Info(line);
      else engine_.Log().Error(line);
      for (size_t i = 1; i < outcome.errors.size(); ++i) engine_.Log().Error(Format(outcome.errors[i]));
      ShowNote(line, 8);
    };
  }
  // The title's "Daily run", and the daily run's player leaving its end.
  if (options_.daily.empty()) {
    if (auto* chosen = engine_.Assets().Find<SharedEventBase>("DailyRunChosen"))
      chosen->SubscribeVoid([this] { dailyAsked_ = true; });
  } else if (auto* leave = engine_.Assets().Find<SharedEventBase>("LeaveRun")) {
    leave->SubscribeVoid([this] { dailyOver_ = true; });
  }
  // Started last, so that the scene hook and the event subscriptions are in place for whatever the
  // run does from its first moment.
  run_->Start();
  return true;
}

// A new note replaces the one on screen and restarts its time; notes do not queue.
void PlaySession::ShowNote(std::string line, float seconds) {
  front_.SetToolNote(std::move(line));
  noteSeconds_ = seconds;
}

void PlaySession::Frame(std::span<const TerminalEvent> events, float dt) {
  for (const TerminalEvent& e : events) front_.Handle(e);
  front_.FeedInput();
  // Has to stand between FeedInput, which gathers the frame's reports, and Clear, which drops
  // them. Replay hands over the same reports and steps by the same delta.
  recorder_.WriteFrame(dt, front_.Feed().Frame());
  front_.Feed().Clear();
  if (watch_) watch_->Poll(dt);
  // The first test keeps an expired timer from clearing the note again on later frames. With 8
  // seconds and a delta of 0.5, the note goes on the sixteenth frame.
  if (noteSeconds_ > 0 && (noteSeconds_ -= dt) <= 0) front_.SetToolNote({});
  run_->Step(dt);
  if (!options_.daily.empty() && !dailyEnded_ && (run_->Ended() || run_->Died())) {
    // The daily run's recording ends with the run, so that its replay comes to the same end.
    dailyEnded_ = true;
    // Kept for Finish, which runs later and has to report a failure that happened here. The
    // session itself goes on stepping and drawing after this.
    recordClosed_ = recorder_.Close();
  }
  front_.Draw();
}

void PlaySession::Quit() {
  if (quit_) return;
  quit_ = true;
  engine_.SetApplicationPaused(true);
  engine_.Quit();
}

bool PlaySession::Finish() {
  // Close stands on the left so that it runs even when an earlier close failed. recordClosed_
  // starts true, so without a daily run this call alone decides the result.
  const bool recorded = recorder_.Close() && recordClosed_;
  if (run_) run_->Finish();
  return recorded;
}

bool Replay(const PlayRecording& recording, ReplayResult& out, std::string& error, Engine* loaded) {
  const RecordHeader& h = recording.header;
  // Declared before the scenario built on it, so the engine is destroyed after that scenario.
  std::unique_ptr<Engine> own = loaded ? nullptr : std::make_unique<Engine>();
  Engine& engine = loaded ? *loaded : *own;
  engine.GetScreen().width = h.screenWidth;
  engine.GetScreen().height = h.screenHeight;
  const std::filesystem::path folder = ContentFolder(h.content);
  scenarios::RunScenario run(engine, loaded ? std::filesystem::path() : folder,
                             RunOptionsOf(h.seed, h.autopilot, h.title, h.lessons, h.character, {}),
                             [&out](double, std::string_view text) {
                               if (text.starts_with("summary: ")) out.summaryLine = std::string(text);
                             });
  if (!run.Errors().empty()) {
    error = ErrorsText(run.Errors(), folder);
    return false;
  }
  if (!h.character.empty())
    if (std::string problem = ChoosePlayedCharacter(engine, h.character); !problem.empty()) {
      error = std::move(problem);
      return false;
    }
  run.Start();
  InputFeed feed(engine.GetInput());
  for (const RecordedFrame& frame : recording.frames) {
    for (const InputReport& r : frame.reports) {
      // Screen and Hidden reports carry their data in position: a size of 640 by 480 arrives as x
      // 640, y 480, and a non-zero x means hidden. They change the engine here and still go to the
      // feed like other reports.
      if (r.kind == InputReport::Kind::Screen) {
        engine.GetScreen().width = static_cast<int>(r.position.x);
        engine.GetScreen().height = static_cast<int>(r.position.y);
      }
      if (r.kind == InputReport::Kind::Hidden) engine.SetApplicationPaused(r.position.x != 0);
      feed.Report(r);
    }
    feed.Clear();
    run.Step(frame.dt);
  }
  engine.SetApplicationPaused(true);
  engine.Quit();
  run.Finish();
  out.summary = run.Summary();
  out.hash = StateHash(engine, out.summary);
  return true;
}

}  // namespace yg::terminal
