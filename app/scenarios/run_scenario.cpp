/*
 * Plays a seeded run of the game, watching the engine after each frame and telling what changed as
 * lines to a sink. Play calls Start, repeats Step until the run ends, the hero dies or the frame
 * limit is reached, and closes with Finish. Each Step advances the engine and then calls Observe,
 * which wires itself to a new hero, gives the autopilots their turn and picks the way onward.
 * Where the content has screens, ways are chosen by tapping buttons; the choice is remembered
 * between frames, so a tap that cannot land yet is tried again.
 */
#include "app/scenarios/run_scenario.h"

#include <algorithm>

#include <fmt/format.h>

#include "app/scenarios/object_path.h"
#include "app/scenarios/game_content.h"
#include "foundation/array_utility.h"
#include "combat/health.h"
#include "combat/instinct.h"
#include "levels/level_generator.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "platform/input.h"
#include "progression/character_data_database.h"
#include "persistence/saved_run.h"
#include "runmap/node_object.h"

namespace yg::scenarios {

std::string FormatRunLine(double time, std::string_view text) { return fmt::format("[{:.3f}] {}", time, text); }

namespace {
// The scenes that are not levels of the run: the persistent game scene and the screens.
bool IsLevelScene(std::string_view name) { return name != "Game" && name != "Hud" && name != "Title"; }

std::string Describe(const Node& node) {
  const NodeBlueprint* kind = node.blueprint.Get();
  return fmt::format("node {},{} {}", node.point.x, node.point.y, kind ? kind->typeName : std::string("(no kind)"));
}

}  // namespace

// Notices the travel's end message among the engine's information lines.
class RunScenario::EndWatch : public LogSink {
 public:
  explicit EndWatch(RunScenario& run) : run_(run) {}
  void Write(const LogEntry& entry) override {
    // The end is recognised by the exact message text, so the two must stay in step: otherwise
    // Play would run on until a death or the frame limit. The ended flag lets only the first such
    // message count.
    if (entry.level == LogLevel::Info && entry.message == "Map has no more OutgoingNodes !" && !run_.summary_.ended) {
      run_.summary_.ended = true;
      run_.Report("run ended: " + entry.message);
    } else if (entry.level == LogLevel::Error || entry.level == LogLevel::Warning) {
      run_.Report(fmt::format("{}: {}{}", ToString(entry.level), entry.message,
                              entry.context.empty() ? "" : " (" + entry.context + ")"));
    }
  }

 private:
  RunScenario& run_;
};

RunScenario::RunScenario(Engine& engine, const std::filesystem::path& folder, RunOptions options, RunSink sink)
    : engine_(engine),
      options_(options),
      sink_(std::move(sink)),
      endWatch_(std::make_unique<EndWatch>(*this)),
      battleWatch_(engine, [this](const std::string& line) { Report(line); }),
      autopilot_(engine, battleWatch_, options.fightOptions, [this](const std::string& line) { Report(line); }),
      skillAutopilot_(engine, [this](const std::string& line) { Report(line); }),
      shopAutopilot_(engine, [this](const std::string& line) { Report(line); }, options.shopOptions),
      encyclopediaWatch_(engine, [this](const std::string& line) { Report(line); }) {
  // The sink is added before the content loads, so that warnings and errors logged while loading
  // are told as well. The log gets a plain pointer; the destructor has to take it out before
  // endWatch_ goes.
  engine_.Log().AddSink(endWatch_.get());
  // The character records' lookup is process-wide: a run starts from the records of its own content.
  CharacterDataDatabase::InitializeOnLoad();
  if (!folder.empty()) errors_ = LoadGameContent(engine_, folder);
  // Both generators are seeded after loading, so random numbers drawn while loading cannot shift
  // the run's own sequence.
  GlobalRandom().Seed(options_.seed);
  ArrayUtility::SeedShuffle(options_.seed);
  chooseExit = [](PathNode&, int ways) { return GlobalRandom().Range(0, ways); };
  KeepFigures();
}

// A kept run carries the scenario's own counts, so that a run taken up reports as the whole run.
void RunScenario::KeepFigures() {
  SavedRun* saved = engine_.Assets().Find<SavedRun>("SavedRun");
  if (!saved) return;
  saved->captureExtra = [this] {
    const BattleCounts& b = battleWatch_.Counts();
    SavedRun::Json j = SavedRun::Json::object();
    j["frames"] = summary_.frames;
    j["levels"] = summary_.levels;
    j["doors"] = summary_.doors;
    j["lastLevel"] = summary_.lastLevel;
    // The counts are stored by position. restoreExtra reads them back in the same order and
    // expects exactly eight, so a new count has to be added here, in its field list and in its
    // size checks together.
    j["battles"] = {b.enemiesSent, b.hitsLanded, b.hitsBlocked, b.damageTaken,
                    b.enemiesKilled, b.areasCompleted, b.jarsWon, b.jarsLost};
    SavedRun::Json told = SavedRun::Json::array();
    for (const auto& [id, count] : skillAutopilot_.ToldItems()) told.push_back({id, count});
    j["toldItems"] = std::move(told);
    j["toldSkill"] = skillAutopilot_.ToldSkill();
    return j;
  };
  // Used in two steps: with done false it only mutes Report and leaves the figures alone; with
  // done true it unmutes and takes the figures over. Lines reported in between are dropped, not
  // held back.
  saved->restoreExtra = [this](const SavedRun::Json& j, bool done) {
    // What the game does while it puts the run back (the items coming back) is no news.
    muted_ = !done;
    if (!done) return;
    // A key the record lacks leaves the current figure as it is.
    summary_.frames = j.value("frames", summary_.frames);
    summary_.levels = j.value("levels", summary_.levels);
    summary_.doors = j.value("doors", summary_.doors);
    summary_.lastLevel = j.value("lastLevel", summary_.lastLevel);
    if (const auto b = j.find("battles"); b != j.end() && b->is_array() && b->size() == 8) {
      BattleCounts c;
      int* fields[] = {&c.enemiesSent, &c.hitsLanded, &c.hitsBlocked, &c.damageTaken,
                       &c.enemiesKilled, &c.areasCompleted, &c.jarsWon, &c.jarsLost};
      // An item that is not an integer becomes 0 and the other seven are still taken.
      for (size_t i = 0; i < 8; ++i) *fields[i] = (*b)[i].is_number_integer() ? (*b)[i].get<int>() : 0;
      battleWatch_.RestoreCounts(c);
    }
    SkillAutopilot::Carried told;
    if (const auto items = j.find("toldItems"); items != j.end() && items->is_array())
      for (const auto& item : *items)
        if (item.is_array() && item.size() == 2 && item[0].is_string() && item[1].is_number_integer())
          told.emplace_back(item[0].get<std::string>(), item[1].get<int>());
    skillAutopilot_.RestoreTold(std::move(told), j.value("toldSkill", std::string()));
    // Moves the encyclopedia's baseline up to the restored state, so that notes opened before the
    // run was kept are not reported as new.
    encyclopediaWatch_.Resync();
  };
}

// Returns an empty string on success, else the reason. It belongs before Start, which reads
// startAtTitle to pick the first scene: clearing it here makes the run go straight to "Game" and
// skip the title.
std::string RunScenario::ContinueKeptRun() {
  SavedRun* saved = engine_.Assets().Find<SavedRun>("SavedRun");
  if (!saved) return "the content keeps no run (no SavedRun asset)";
  if (saved->Path().empty()) return "there is no data folder to find a kept run in";
  saved->Refresh();
  switch (saved->Status()) {
    case RunFile::Status::None: return "no run is kept in " + saved->Path().parent_path().string();
    case RunFile::Status::Damaged: return "the kept run in " + saved->Path().string() + " cannot be read (it was set aside)";
    case RunFile::Status::Ok: break;
  }
  saved->Continue();
  options_.resume = true;
  options_.startAtTitle = false;
  return {};
}

// The callbacks and the log sink point back at this object, while the engine belongs to the caller
// and can live longer, so they are detached here.
RunScenario::~RunScenario() {
  if (SavedRun* saved = engine_.Assets().Find<SavedRun>("SavedRun")) {
    saved->captureExtra = nullptr;
    saved->restoreExtra = nullptr;
  }
  if (auto* door = engine_.Assets().Find<SharedEvent<int>>("DoorTaken")) door->Unsubscribe(doorSubscription_);
  engine_.Log().RemoveSink(endWatch_.get());
}

void RunScenario::Report(const std::string& text) {
  if (sink_ && !muted_) sink_(engine_.GetTime().time, text);
}

// Looked up by name at each call and not stored, because scenes come and go during a run. The
// result is null while the game scene, the object or its component is absent, as on the title
// screen.
PathMovement* RunScenario::Hero() const {
  Scene* game = engine_.Scenes().GetSceneByName("Game");
  SceneObject* hero = game ? game->Find("Hero") : nullptr;
  return hero ? hero->GetComponent<PathMovement>() : nullptr;
}

LevelGenerator* RunScenario::Generator() const {
  Scene* game = engine_.Scenes().GetSceneByName("Game");
  SceneObject* object = game ? game->Find("Game") : nullptr;
  return object ? object->GetComponent<LevelGenerator>() : nullptr;
}

NodeObject* RunScenario::PlayerNode() const { return engine_.Assets().Find<NodeObject>("PlayerNode"); }

// The door subscription and the watchers are in place before the scene is asked for, so that they
// are ready for whatever its first frame does.
void RunScenario::Start() {
  if (auto* door = engine_.Assets().Find<SharedEvent<int>>("DoorTaken"))
    doorSubscription_ = door->Subscribe(
        [this](const int& index) {
          ++summary_.doors;
          NodeObject* player = PlayerNode();
          Report(fmt::format("door taken: {}{}", index,
                             player && player->node ? " from " + Describe(*player->node) : std::string()));
        },
        /*replay=*/false);
  battleWatch_.Start();
  shopAutopilot_.Start();
  if (auto* lessons = engine_.Assets().Find<SharedValue<bool>>("LessonsOn")) lessons->SetValue(options_.lessons);
  // The game scene brings up its screens ("Hud") and opens the map screen at each choice itself.
  engine_.Scenes().LoadScene(options_.startAtTitle ? "Title" : "Game");
}

// ChooseWay relies on this test: it reads "MapShown" without a null check once this has returned
// true.
bool RunScenario::HasScreens() const {
  return engine_.Assets().Find<SharedValue<bool>>("MapShown") && engine_.Assets().Find<SharedEvent<int>>("MapChoice");
}

// Whether `name` is one of the segments of `path` ("A/B/C"): a canvas whose object is not on the
// path holds no element of it, so its elements need not be brought up to date.
bool IsPathSegment(std::string_view path, std::string_view name) {
  // A match must be bounded by slashes or the ends of the path. Looking for "Way1" in
  // "Choices/Way10/Way1", the hit at 8 is followed by "0" and refused; the search goes on one
  // character later and accepts the hit at 14.
  for (size_t at = path.find(name); at != std::string_view::npos; at = path.find(name, at + 1)) {
    const size_t end = at + name.size();
    if ((at == 0 || path[at - 1] == '/') && (end == path.size() || path[end] == '/')) return true;
  }
  return false;
}

// Gives the centre of the first element at `path` that can take a tap. On false `out` is left
// untouched, and callers simply try again on a later frame.
bool FindScreenPoint(Engine& engine, std::string_view path, Vector2& out) {
  for (Canvas* canvas : engine.Ui().Canvases()) {
    if (!IsPathSegment(path, canvas->Owner().Name())) continue;
    for (const UiElement& e : canvas->Elements()) {
      // The cheap flags are tested before the path, which has to be built as a string from the
      // object's parents. An element below 0.99 alpha counts as not there yet, so nothing is
      // tapped during a fade.
      if (!e.interactable || !e.blocksRaycasts || e.alpha < 0.99f) continue;
      if (ObjectPath(*e.object) != path) continue;
      out = canvas->CanvasToScreen(e.worldRect).Center();
      return true;
    }
  }
  return false;
}

// The autopilot at a node that waits for a choice. The game opens the map screen there (once the
// room lets it: a merchant's shop is left by its "Leave" button); the autopilot picks a way and
// taps its button like a player. Content without a map screen (small test folders) has the way
// taken on the node directly.
void RunScenario::ChooseWay(PathMovement& hero, PathNode& node) {
  // Nothing is chosen while the hero moves, at a node that completes itself, at one with an area,
  // or where no way leads on.
  if (hero.IsMoving() || node.autoComplete || node.HasArea() || node.outgoingNodes.empty()) return;
  // This runs every frame while the hero waits. After the choice is made only its tap is retried;
  // calling chooseExit again would draw another random number each frame and change the rest of
  // the run.
  if (chosenAt_.Get() == &node) {
    PressMapChoice();
    return;
  }
  const int ways = static_cast<int>(node.outgoingNodes.size());
  if (!HasScreens()) {
    if (shopAutopilot_.Busy()) return;
    chosenAt_ = &node;
    const int choice = chooseExit(node, ways);
    Report(fmt::format("autopilot: takes way {} of {} at {}", choice, ways, ObjectPath(node.Owner())));
    node.TriggerExit(choice);
    return;
  }
  if (!engine_.Assets().Find<SharedValue<bool>>("MapShown")->Value()) {
    // A room of its own interface holds the map back until the player leaves it.
    Vector2 at;
    // Waits until the shop autopilot is done, and leftAt_ allows one tap on the leave button per
    // node. The way itself is chosen on a later frame, when the map is shown.
    if (shopAutopilot_.Busy() || leftAt_.Get() == &node || !FindScreenPoint(engine_, kLeaveButton, at)) return;
    leftAt_ = &node;
    Report("autopilot: leaves the room");
    Input& in = engine_.GetInput();
    // Down and up at the same point, with no frame between them, make a tap and not a drag.
    in.PointerDown(0, at);
    in.PointerUp(0, at);
    return;
  }
  chosenAt_ = &node;
  const int choice = chooseExit(node, ways);
  Report(fmt::format("autopilot: takes way {} of {} at {}", choice, ways, ObjectPath(node.Owner())));
  // The choice is stored before the tap because the button may not be ready; PressMapChoice
  // returns quietly then and ChooseWay calls it again next frame.
  mapChoice_ = MapChoice{&node, choice, ways, false};
  PressMapChoice();
}

// The autopilot's tap on the title's Start button, once a title screen shows it ready.
void RunScenario::PressStart() {
  if (!engine_.Scenes().GetSceneByName("Title")) {
    // Cleared whenever no title is loaded, so a later return to the title gets a tap of its own.
    startPressed_ = false;
    return;
  }
  Vector2 at;
  if (!options_.chooseDoors || startPressed_) return;
  // Continue is looked for before Start, so a kept run is taken up whenever its button can be
  // tapped.
  if (FindScreenPoint(engine_, kContinueButton, at)) {
    Report("autopilot: continues the kept run from the title");
  } else if (FindScreenPoint(engine_, kStartButton, at)) {
    Report("autopilot: starts a run from the title");
  } else {
    return;
  }
  startPressed_ = true;
  Input& in = engine_.GetInput();
  in.PointerDown(0, at);
  in.PointerUp(0, at);
}

// A player's tap on the chosen way's button, once the screen has faded in.
void RunScenario::PressMapChoice() {
  if (!mapChoice_.node || mapChoice_.pressed) return;
  Vector2 at;
  // The way's number is part of the button's name: way 2 is looked for as "Way2" under "Choices".
  if (!FindScreenPoint(engine_, fmt::format("MapCanvas/MapScreen/Choices/Way{}", mapChoice_.way), at)) return;
  mapChoice_.pressed = true;
  Input& in = engine_.GetInput();
  in.PointerDown(0, at);
  in.PointerUp(0, at);
}

void RunScenario::Observe() {
  // Level scenes that appeared since the last frame.
  for (int i = 0; i < engine_.Scenes().SceneCount(); ++i) {
    const std::string& name = engine_.Scenes().GetSceneAt(i).Name();
    // loadedLevels_ still holds the previous frame's scenes here, so a level counts once while it
    // stays loaded and counts again if it is unloaded and later returns.
    if (!IsLevelScene(name) || std::find(loadedLevels_.begin(), loadedLevels_.end(), name) != loadedLevels_.end()) continue;
    ++summary_.levels;
    summary_.lastLevel = name;
    battleWatch_.WatchScene(engine_.Scenes().GetSceneAt(i));
    NodeObject* player = PlayerNode();
    const Node* node = player ? player->node.get() : nullptr;
    Report(fmt::format("level loaded: {}{}", name,
                       node ? fmt::format(" for {}, {} way(s) onward", Describe(*node), node->outgoingPoints.size())
                            : std::string()));
  }
  // Kept as they are while the same scenes stay loaded (most frames): no names copied.
  const int scenes = engine_.Scenes().SceneCount();
  bool same = loadedLevels_.size() == static_cast<size_t>(scenes);
  for (int i = 0; same && i < scenes; ++i) same = loadedLevels_[static_cast<size_t>(i)] == engine_.Scenes().GetSceneAt(i).Name();
  if (!same) {
    // Renewed only after the loop above has compared against the old list; done earlier, no level
    // would ever look new.
    loadedLevels_.clear();
    for (int i = 0; i < scenes; ++i) loadedLevels_.push_back(engine_.Scenes().GetSceneAt(i).Name());
  }

  PressStart();
  PathMovement* hero = Hero();
  if (!hero) return;
  // The listeners are added once per hero object. Adding them every frame would report each dash
  // as many times as there had been frames.
  if (wired_.Get() != hero) {
    // wired_ is also null before the first hero, so the outcome flags are what tell a second run
    // from the first. Only the flags and the choice state are reset: frames, levels and doors go
    // on counting.
    if (wired_.Get() == nullptr && (summary_.ended || summary_.died)) {
      // The end screen led back to the title, and a new run has started there.
      summary_.ended = summary_.died = false;
      chosenAt_ = leftAt_ = nullptr;
      mapChoice_ = MapChoice{};
      Report("new run started");
    }
    wired_ = hero;
    hero->OnMovementStart.AddListener([this] {
      PathMovement* h = Hero();
      PathNode* from = h ? h->currentNode.Get() : nullptr;
      Report("dash started" + (from ? " from " + ObjectPath(from->Owner()) : std::string()));
    });
    if (Instinct* instinct = hero->Owner().GetComponent<Instinct>()) {
      instinct->onStartInstinct.AddListener([this] { Report("instinct: time slows"); });
      instinct->onEndInstinct.AddListener([this] { Report("instinct: time runs again"); });
    }
  }
  SceneObject& heroObject = hero->Owner();
  Health* health = heroObject.GetComponent<Health>();
  battleWatch_.WatchHero(health);
  // The flag makes the death told once, and the return keeps the autopilots and the choice of ways
  // still on that frame.
  if (health && !health->IsAlive() && !summary_.died) {
    summary_.died = true;
    Report("hero died");
    return;
  }
  if (options_.fight) {
    autopilot_.Act(&heroObject);
    // The fight autopilot acts first, so this one is told whether a gesture is under way after
    // that turn.
    skillAutopilot_.Act(&heroObject, !autopilot_.Gesturing());
  }
  // Takes its turn before ChooseWay, whose Busy tests then see the shop as it stands this frame.
  if (options_.chooseDoors) shopAutopilot_.Act();
  encyclopediaWatch_.Observe();
  PathNode* node = hero->currentNode.Get();
  // lastNode_ is kept while the hero has no current node, so coming back to the same node is not
  // told as a new one.
  if (node && node != lastNode_.Get()) {
    lastNode_ = node;
    Report(fmt::format("node entered: {} in {}", ObjectPath(node->Owner()),
                       node->Owner().GetScene() ? node->Owner().GetScene()->Name() : "?"));
  }
  if (options_.chooseDoors && node) ChooseWay(*hero, *node);
}

void RunScenario::Step() { Step(options_.frameTime); }

// Observe comes after the engine's frame, so it sees that frame's result, and the taps it makes
// are ready for the next one.
void RunScenario::Step(float dt) {
  engine_.Step(dt);
  ++summary_.frames;
  Observe();
}

// A restored run brings its frame count along, and maxFrames applies to the total: one kept at
// 5000 frames with a limit of 6000 stops after about 1000 more.
RunSummary RunScenario::Play() {
  Start();
  while (!summary_.ended && !summary_.died && summary_.frames < options_.maxFrames) Step();
  Finish();
  return summary_;
}

void RunScenario::Finish() {
  NodeObject* player = PlayerNode();
  // The layer is the y of the player's node on the map, and 0 when there is no node.
  summary_.layer = player && player->node ? player->node->point.y : 0;
  auto* gold = engine_.Assets().Find<SharedValue<int>>("PlayerGold");
  summary_.gold = gold ? gold->Value() : 0;
  summary_.battles = battleWatch_.Counts();
  summary_.skill = skillAutopilot_.SkillHeld();
  summary_.items = skillAutopilot_.ItemsCarried();
  // The end takes precedence: a run with both flags set is told as won. With neither, it stopped
  // at the frame limit or because the caller finished it early.
  const char* outcome = summary_.ended ? "won" : summary_.died ? "died" : "stopped before the end";
  // Picks the singular for 1 only: "1 enemy killed", but "0 enemies killed" and "3 enemies
  // killed".
  const auto counted = [](int n, const char* one, const char* many, const char* what) {
    return fmt::format("{} {} {}", n, n == 1 ? one : many, what);
  };
  Report(fmt::format("summary: seed {}, {}, layer {}, {} gold, {}, {}, {}, {} frames, skill {}, items {}",
                     options_.seed, outcome, summary_.layer, summary_.gold,
                     counted(summary_.battles.enemiesKilled, "enemy", "enemies", "killed"),
                     counted(summary_.levels, "level", "levels", "visited"),
                     counted(summary_.doors, "door", "doors", "taken"), summary_.frames, summary_.skill,
                     summary_.items));
}

}  // namespace yg::scenarios
