#pragma once
// A run on authored content, stepped headless: the travel from the start node
// to the boss through level scenes, with an autopilot taking the choices a
// player would make (which door). Shared by the end-to-end tests, the demo
// and the benchmarks.
//
// The content it runs must provide: a scene "Game" (first in the build list)
// holding an object "Game" with a LevelGenerator and an object "Hero" with a
// PathMovement, the player node asset "PlayerNode" and a SharedEvent<int>
// "DoorTaken" that door path nodes raise with their index. For battles the hero
// carries a Health and a child with the sword's Damager; the battle lines and
// counts follow the conventions of BattleWatch.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "app/scenarios/battle_autopilot.h"
#include "app/scenarios/battle_watch.h"
#include "app/scenarios/encyclopedia_watch.h"
#include "app/scenarios/shop_autopilot.h"
#include "app/scenarios/skill_autopilot.h"
#include "platform/content/content_error.h"
#include "platform/engine.h"
#include "platform/reactive/callback_list.h"

namespace yg {
class PathMovement;
class PathNode;
class LevelGenerator;
class NodeObject;
}  // namespace yg

namespace yg::scenarios {

// One thing that happened in the run, already written as a line.
using RunSink = std::function<void(double time, std::string_view text)>;

struct RunOptions {
  RunOptions() = default;
  explicit RunOptions(int seed_) : seed(seed_) {}
  int seed = 1;
  float frameTime = 1.0f / 30.0f;
  int maxFrames = 30 * 60 * 10;  // ten simulated minutes
  bool fight = true;             // the autopilot fights battles and breaks jars
  bool chooseDoors = true;       // the autopilot takes the ways onward, buys in shops and answers mysteries
  bool startAtTitle = false;     // begin at the title screen (the autopilot taps its Start button)
  bool lessons = false;          // the first battle teaches until taught, as for a person new to
                                 // the game (off: every battle whole, as a player who had it)
  bool resume = false;           // take up the run kept in the data folder (see ContinueKeptRun)
  std::string character;         // the character to play (empty: the default one)
  std::filesystem::path dataDir; // where progress is kept (empty: the default place)
  FightOptions fightOptions;
  ShopOptions shopOptions;       // how the autopilot spends gold at a merchant
};

struct RunSummary {
  bool ended = false;      // the boss level's exit was taken
  bool died = false;       // the hero's health reached zero
  int layer = 0;           // map layer of the player's node when the run stopped
  int gold = 0;            // the player's gold when the run stopped
  BattleCounts battles;
  int levels = 0;          // level scenes loaded
  int doors = 0;           // doors taken
  int frames = 0;
  std::string lastLevel;
  std::string skill = "none";  // the skill held when the run stopped
  std::string items = "none";  // the items carried, "Id xCount, ..."
};

class RunScenario {
 public:
  // Loads `folder` into `engine` (errors are returned by Errors()) and seeds the run. With an
  // empty `folder` the engine holds the content already (loaded, never stepped).
  RunScenario(Engine& engine, const std::filesystem::path& folder, RunOptions options, RunSink sink);
  ~RunScenario();
  RunScenario(const RunScenario&) = delete;
  RunScenario& operator=(const RunScenario&) = delete;

  const ContentErrors& Errors() const { return errors_; }
  // With `resume`: reads the kept run and marks it to be taken up by Start (which then begins in
  // the game scene); an empty string, or why there is no run to continue. Call before Start.
  std::string ContinueKeptRun();
  // Loads the game scene (or the title with `startAtTitle`); the level generator starts the run
  // when the game scene first runs.
  void Start();
  // Steps one frame, reports what happened and lets the autopilot choose at doors.
  void Step();
  // The same with a frame of `dt` real seconds (a front end's measured delta).
  void Step(float dt);
  // Starts and steps until the run ends, the hero dies or the frame limit is reached.
  RunSummary Play();
  // Fills the summary's closing figures and reports the summary line.
  void Finish();

  bool Ended() const { return summary_.ended; }
  bool Died() const { return summary_.died; }
  const RunSummary& Summary() const { return summary_; }
  const RunOptions& Options() const { return options_; }
  // The hero's movement, the level generator and the player node, once the game scene is loaded.
  PathMovement* Hero() const;
  // The battles seen so far.
  const BattleWatch& Battles() const { return battleWatch_; }
  LevelGenerator* Generator() const;
  NodeObject* PlayerNode() const;
  // Called with the node the autopilot is about to leave and the number of ways onward; returns
  // the index to take. The default draws uniformly from the engine's generator.
  std::function<int(PathNode& node, int ways)> chooseExit;
  // Whether the run's screens (scene "Hud": battle HUD, map screen, pause, end of run) are up.
  bool HasScreens() const;

  // The autopilot's choice of the next node: the game opens the map screen with one button per
  // way onward, and the autopilot presses the chosen one through pointer input once it is shown.
  struct MapChoice {
    Ref<PathNode> node;
    int way = -1;
    int ways = 0;
    bool pressed = false;
  };
  // The button that leaves a room whose own interface holds the map screen back (a shop).
  static constexpr std::string_view kLeaveButton = "Canvas/Leave";
  // The title screen's button that starts a run.
  static constexpr std::string_view kStartButton = "TitleCanvas/TitleScreen/BiomeSelection/Start";
  // The title's button that takes up a kept run; it covers Start while a run is kept.
  static constexpr std::string_view kContinueButton = "TitleCanvas/TitleScreen/KeptRun/Continue";

 private:
  class EndWatch;
  void Report(const std::string& text);
  void Observe();
  void ChooseWay(PathMovement& hero, PathNode& node);
  void PressStart();
  void PressMapChoice();
  void KeepFigures();

  Engine& engine_;
  RunOptions options_;
  RunSink sink_;
  ContentErrors errors_;
  RunSummary summary_;
  std::unique_ptr<EndWatch> endWatch_;
  std::vector<std::string> loadedLevels_;
  Ref<PathNode> lastNode_;
  Ref<PathNode> chosenAt_;
  Ref<PathNode> leftAt_;
  Ref<PathMovement> wired_;
  BattleWatch battleWatch_;
  BattleAutopilot autopilot_;
  SkillAutopilot skillAutopilot_;
  ShopAutopilot shopAutopilot_;
  EncyclopediaWatch encyclopediaWatch_;
  CallbackId doorSubscription_ = 0;
  MapChoice mapChoice_;
  bool startPressed_ = false;
  bool muted_ = false;
};

// The centre, in screen pixels, of the live interface element `path` ("Canvas/Panel/Button"
// below a canvas's object); false when it is not drawn or not interactable.
bool FindScreenPoint(Engine& engine, std::string_view path, Vector2& out);

// "[12.345] text" with the time in simulated seconds.
std::string FormatRunLine(double time, std::string_view text);

}  // namespace yg::scenarios
