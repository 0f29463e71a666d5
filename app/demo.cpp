#include "app/demo.h"

#include <cmath>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include <CLI/CLI.hpp>

#include "app/scenarios/content_folder.h"
#include "app/scenarios/demo_scene.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "persistence/save_system.h"
#include "platform/engine.h"
#include "platform/analytics/analytics_service.h"
#include "platform/app_info/app_info.h"
#include "platform/log.h"
#include "platform/reactive/shared_value.h"
#include "platform/storage/data_folder.h"
#include "platform/storage/player_prefs.h"
#include "progression/buy_character_button.h"
#include "progression/character_data_database.h"
#include "progression/character_database.h"
#include "progression/lootbox_manager.h"

namespace yg {

namespace {
// Longer runs tell nothing new: the raven just goes on cawing.
constexpr double kMaxSeconds = 3600.0;

// Refuses an empty value ("--seed ''"), which CLI11 would otherwise read as 0 or as no folder.
CLI::Validator NotEmptyValue(const std::string& what) {
  return CLI::Validator(
      [what](const std::string& value) { return value.empty() ? "expected " + what + ", got an empty value" : std::string(); },
      "NOT EMPTY");
}

// Refuses nan and infinities, which pass a range check and would run no frame.
const CLI::Validator kFiniteNumber(
    [](const std::string& value) {
      double number = 0;
      return CLI::detail::lexical_cast(value, number) && std::isfinite(number) ? std::string()
                                                                              : "expected a finite number, got " + value;
    },
    "FINITE");

void Print(const std::string& line) { std::fwrite(line.data(), 1, line.size(), stdout); }

int RunMuster(const DemoOptions& options) {
  Engine engine;
  StderrSink errors;
  ScopedSink attached(engine.Log(), errors);
  scenarios::PlayDemo(engine, options.seed, options.seconds,
                      [](double time, std::string_view text) { Print(scenarios::FormatDemoLine(time, text)); });
  return std::fflush(stdout) == 0 ? 0 : 1;
}

// The game's lasting values, which the end of the run added to (RunProgress); the auto-save
// keeps them.
std::string ReportProgress(Engine& engine) {
  auto* runs = engine.Assets().Find<SharedValue<int>>("RunsPlayed");
  auto* best = engine.Assets().Find<SharedValue<int>>("BestLayer");
  auto* gold = engine.Assets().Find<SharedValue<int>>("GoldBanked");
  if (!runs || !best || !gold) return "progress: the content has no RunsPlayed, BestLayer and GoldBanked values";
  return "progress: runs played " + std::to_string(runs->Value()) + ", best layer " + std::to_string(best->Value()) +
         ", gold banked " + std::to_string(gold->Value());
}

// A won run opens the lootbox, as the player would with the run's winnings: the purchase button
// names the first character still locked, the lootbox reveals it and the wiring unlocks it.
std::string OpenLootbox(Engine& engine, const scenarios::RunSummary& summary) {
  Scene* game = engine.Scenes().GetSceneByName("Game");
  SceneObject* box = game ? game->Find("Lootbox") : nullptr;
  auto* button = box ? box->GetComponent<BuyCharacterButton>() : nullptr;
  auto* lootbox = box ? box->GetComponent<LootboxManager>() : nullptr;
  auto* characters = engine.Assets().Find<CharacterDatabase>("Characters");
  if (!summary.ended || !button || !lootbox || !characters) return std::string();
  for (const Ref<Character>& c : characters->Datas()) {
    const CharacterData* record = c ? CharacterDataDatabase::GetData(c->ID()) : nullptr;
    if (!record || !record->Locked()) continue;
    button->characterToUnlock = c.Get();
    button->SetupUnlock();
    Character* revealed = lootbox->GetRandomCharacter();
    const CharacterData* after = revealed ? CharacterDataDatabase::GetData(revealed->ID()) : nullptr;
    return after && !after->Locked() ? "character unlocked: " + revealed->ID() + " (lootbox)" : std::string();
  }
  return "lootbox: every character is unlocked";
}

int RunTravel(const DemoOptions& options) {
  const ContentFolder content = FindContentFolder(options.content);
  if (!content.Found()) {
    std::fprintf(stderr, "yggrun demo: %s\n", content.error.c_str());
    return 1;
  }
  const std::filesystem::path& folder = content.path;
  // The application's data folder: the save and the preferences live there.
  const std::filesystem::path data = ResolveDataFolder(options.dataDir);
  if (const std::string problem = PrepareDataFolder(data); !problem.empty()) {
    std::fprintf(stderr, "yggrun demo: %s\n", problem.c_str());
    return 1;
  }
  Application().persistentDataPath = data;
  if (const std::string problem = Preferences().Open(data / PlayerPrefs::kFileName); !problem.empty())
    std::fprintf(stderr, "[warning] %s\n", problem.c_str());
  Analytics().Start(data);

  Engine engine;
  scenarios::RunScenario run(engine, folder, scenarios::RunOptions{options.seed},
                             [](double time, std::string_view text) { Print(scenarios::FormatRunLine(time, text) + "\n"); });
  if (!run.Errors().empty()) {
    std::fflush(stdout);
    PrintContentErrors(run.Errors(), std::cerr);
    std::fprintf(stderr, "yggrun demo: the content of %s has errors; not starting\n", folder.string().c_str());
    return 1;
  }
  if (!options.character.empty()) {
    if (const std::string problem = ChooseCharacter(engine, options.character); !problem.empty()) {
      std::fprintf(stderr, "yggrun demo: %s\n", problem.c_str());
      return 1;
    }
  }
  if (options.resume)
    if (const std::string problem = run.ContinueKeptRun(); !problem.empty()) {
      std::fprintf(stderr, "yggrun demo: nothing to continue: %s\n", problem.c_str());
      return 1;
    }
  run.Start();
  run.Step();
  // The save is loaded once the game scene runs: only then is it known who is unlocked.
  if (!options.character.empty()) {
    const CharacterData* record = CharacterDataDatabase::GetData(options.character);
    if (!record || record->Locked()) {
      std::fflush(stdout);
      std::fprintf(stderr, "yggrun demo: %s is locked; a won run unlocks the next character\n", options.character.c_str());
      return 1;
    }
  }
  const int maxFrames = scenarios::RunOptions{}.maxFrames;
  while (!run.Ended() && !run.Died() && run.Summary().frames < maxFrames) run.Step();
  run.Finish();
  const scenarios::RunSummary summary = run.Summary();
  Print(scenarios::FormatRunLine(engine.GetTime().time, ReportProgress(engine)) + "\n");
  if (const std::string unlocked = OpenLootbox(engine, summary); !unlocked.empty())
    Print(scenarios::FormatRunLine(engine.GetTime().time, unlocked) + "\n");
  Analytics().Record("runEnded", {{"seed", options.seed}, {"won", summary.ended}, {"layer", summary.layer}, {"gold", summary.gold}});
  // Quitting saves the game (AutoSave) and the preferences. The save is written when the save
  // system finishes it; what it reported on the way (a damaged file kept aside) is among the run's
  // lines, and a save written all the same says so.
  CaptureSink quitLog;
  auto* saveSystem = engine.Assets().Find<SaveSystem>("SaveSystem");
  int savesWritten = 0;
  const CallbackId onSaved = saveSystem ? saveSystem->onFinishSave.AddListener([&] { ++savesWritten; }) : 0;
  {
    ScopedSink attached(engine.Log(), quitLog);
    engine.Quit();
  }
  if (saveSystem) saveSystem->onFinishSave.RemoveListener(onSaved);
  const std::string prefsProblem = Preferences().Save();
  if (!prefsProblem.empty()) std::fprintf(stderr, "yggrun demo: the preferences were not saved: %s\n", prefsProblem.c_str());
  const bool problems = quitLog.Count(LogLevel::Error) + quitLog.Count(LogLevel::Exception) > 0;
  const bool saved = saveSystem ? savesWritten > 0 : !problems;
  if (!saved) std::fprintf(stderr, "yggrun demo: the game was not saved\n");
  else if (problems && saveSystem && saveSystem->File())
    Print(scenarios::FormatRunLine(engine.GetTime().time, "game saved: " + saveSystem->File()->fileName) + "\n");
  // Dying is one way a run ends; only a run cut off by the frame limit is a failure.
  return std::fflush(stdout) == 0 && saved && prefsProblem.empty() && (summary.ended || summary.died) ? 0 : 1;
}
}  // namespace

int RunDemo(const DemoOptions& options) {
  if (options.muster) return RunMuster(options);
  const std::filesystem::path dataFolder = Application().persistentDataPath;
  const int status = RunTravel(options);
  // The data folder and its preferences file are the demo's own: a caller in the same process
  // (a test) goes on without them, its saves and energy not lasting as the demo's do.
  Preferences().Close();
  Application().persistentDataPath = dataFolder;
  return status;
}

void AddDemoCommand(CLI::App& app, int& status) {
  CLI::App* demo = app.add_subcommand("demo", "Play a run headless on the game's content and print what happens");
  auto options = std::make_shared<DemoOptions>();
  demo->add_option("--seed", options->seed, "Seed of the run's random draws")
      ->capture_default_str()
      ->check(NotEmptyValue("a seed"));
  CLI::Option* content = demo->add_option("--content", options->content, "Content folder (default: the game's content/)")
                             ->check(NotEmptyValue("a folder"));
  demo->add_option("--data-dir", options->dataDir, "Data folder of the save (default: YGGRUN_DATA_DIR, $XDG_DATA_HOME/yggrun)")
      ->check(NotEmptyValue("a folder"));
  CLI::Option* character = demo->add_option("--character", options->character, "ID of an unlocked character to play")
                               ->check(NotEmptyValue("a character ID"));
  CLI::Option* muster = demo->add_flag("--muster", options->muster, "Play the small frame-loop scene built in code instead");
  CLI::Option* resume = demo->add_flag("--continue", options->resume,
                                       "Take up the run kept in the data folder (it goes on from its last level's entry)");
  demo->add_option("--seconds", options->seconds, "Simulated seconds of the muster scene")
      ->capture_default_str()
      ->check(kFiniteNumber)
      ->check(CLI::Range(0.0, kMaxSeconds))
      ->needs(muster);
  // The muster scene is built in code: a content folder would do nothing.
  content->excludes(muster);
  character->excludes(muster);
  // A kept run has its own character.
  resume->excludes(muster)->excludes(character);
  demo->callback([options, &status] { status = RunDemo(*options); });
}

}  // namespace yg
