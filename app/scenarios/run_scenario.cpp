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
#include "runmap/node_object.h"

namespace yg::scenarios {

std::string FormatRunLine(double time, std::string_view text) { return fmt::format("[{:.3f}] {}", time, text); }

namespace {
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
  engine_.Log().AddSink(endWatch_.get());
  // The character records' lookup is process-wide: a run starts from the records of its own content.
  CharacterDataDatabase::InitializeOnLoad();
  if (!folder.empty()) errors_ = LoadGameContent(engine_, folder);
  GlobalRandom().Seed(options_.seed);
  ArrayUtility::SeedShuffle(options_.seed);
  chooseExit = [](PathNode&, int ways) { return GlobalRandom().Range(0, ways); };
}

RunScenario::~RunScenario() {
  if (auto* door = engine_.Assets().Find<SharedEvent<int>>("DoorTaken")) door->Unsubscribe(doorSubscription_);
  if (auto* choice = engine_.Assets().Find<SharedEvent<int>>("MapChoice")) choice->Unsubscribe(mapChoice_.subscription);
  engine_.Log().RemoveSink(endWatch_.get());
}

void RunScenario::Report(const std::string& text) {
  if (sink_) sink_(engine_.GetTime().time, text);
}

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
  engine_.Scenes().LoadScene("Game");
  if (HasScreens()) {
    engine_.Scenes().LoadScene("Hud", LoadSceneMode::Additive);
    if (auto* choice = engine_.Assets().Find<SharedEvent<int>>("MapChoice"))
      mapChoice_.subscription = choice->Subscribe([this](const int& way) { CloseMapScreen(way); }, /*replay=*/false);
  }
}

bool RunScenario::HasScreens() const {
  return engine_.Assets().Find<SharedValue<bool>>("MapShown") && engine_.Assets().Find<SharedEvent<int>>("MapChoice");
}

bool FindScreenPoint(Engine& engine, std::string_view path, Vector2& out) {
  for (Canvas* canvas : engine.Ui().Canvases())
    for (const UiElement& e : canvas->Elements()) {
      if (!e.interactable || !e.blocksRaycasts || e.alpha < 0.99f) continue;
      if (ObjectPath(*e.object) != path) continue;
      out = canvas->CanvasToScreen(e.worldRect).Center();
      return true;
    }
  return false;
}

void RunScenario::OpenMapScreen(PathNode& node, int ways, int way) {
  mapChoice_.node = &node;
  mapChoice_.ways = ways;
  mapChoice_.way = way;
  mapChoice_.pressed = false;
  for (int i = 0; i < 3; ++i)
    if (auto* shown = engine_.Assets().Find<SharedValue<bool>>(fmt::format("MapWay{}", i))) shown->SetValue(i < ways);
  engine_.Assets().Find<SharedValue<bool>>("MapShown")->SetValue(true);
}

// A player's tap on the chosen way's button, once the screen has faded in.
void RunScenario::PressMapChoice() {
  if (!mapChoice_.node || mapChoice_.pressed) return;
  Vector2 at;
  if (!FindScreenPoint(engine_, fmt::format("MapCanvas/MapScreen/Choices/Way{}", mapChoice_.way), at)) return;
  mapChoice_.pressed = true;
  Input& in = engine_.GetInput();
  in.PointerDown(0, at);
  in.PointerUp(0, at);
}

void RunScenario::CloseMapScreen(int way) {
  PathNode* node = mapChoice_.node.Get();
  mapChoice_ = MapChoice{nullptr, -1, 0, false, mapChoice_.subscription};
  engine_.Assets().Find<SharedValue<bool>>("MapShown")->SetValue(false);
  if (node) node->TriggerExit(way);
}

void RunScenario::ShowEnd() {
  if (endShown_ || !(summary_.ended || summary_.died)) return;
  endShown_ = true;
  if (auto* outcome = engine_.Assets().Find<SharedValue<std::string>>("RunOutcome"))
    outcome->SetValue(summary_.ended ? "Victory" : "Fallen");
  if (auto* ended = engine_.Assets().Find<SharedValue<bool>>("RunEnded")) ended->SetValue(true);
}

void RunScenario::Observe() {
  // Level scenes that appeared since the last frame.
  for (int i = 0; i < engine_.Scenes().SceneCount(); ++i) {
    const std::string& name = engine_.Scenes().GetSceneAt(i).Name();
    if (name == "Game" || std::find(loadedLevels_.begin(), loadedLevels_.end(), name) != loadedLevels_.end()) continue;
    ++summary_.levels;
    summary_.lastLevel = name;
    battleWatch_.WatchScene(engine_.Scenes().GetSceneAt(i));
    NodeObject* player = PlayerNode();
    const Node* node = player ? player->node.get() : nullptr;
    Report(fmt::format("level loaded: {}{}", name,
                       node ? fmt::format(" for {}, {} way(s) onward", Describe(*node), node->outgoingPoints.size())
                            : std::string()));
  }
  loadedLevels_.clear();
  for (int i = 0; i < engine_.Scenes().SceneCount(); ++i) loadedLevels_.push_back(engine_.Scenes().GetSceneAt(i).Name());

  PathMovement* hero = Hero();
  if (!hero) return;
  if (wired_.Get() != hero) {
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
  if (health && !health->IsAlive() && !summary_.died) {
    summary_.died = true;
    Report("hero died");
    ShowEnd();
    return;
  }
  if (options_.fight) {
    autopilot_.Act(&heroObject);
    skillAutopilot_.Act(&heroObject);
  }
  shopAutopilot_.Act();
  encyclopediaWatch_.Observe();
  PathNode* node = hero->currentNode.Get();
  if (node && node != lastNode_.Get()) {
    lastNode_ = node;
    Report(fmt::format("node entered: {} in {}", ObjectPath(node->Owner()),
                       node->Owner().GetScene() ? node->Owner().GetScene()->Name() : "?"));
  }
  // The autopilot: a node that waits for the player's choice (it does not complete itself and
  // has no area) gets one once the character stands still on it.
  if (options_.chooseDoors && node && !hero->IsMoving() && !node->autoComplete && !node->HasArea() &&
      !node->outgoingNodes.empty() && chosenAt_.Get() != node && !shopAutopilot_.Busy()) {
    chosenAt_ = node;
    const int ways = static_cast<int>(node->outgoingNodes.size());
    const int choice = chooseExit(*node, ways);
    Report(fmt::format("autopilot: takes way {} of {} at {}", choice, ways, ObjectPath(node->Owner())));
    if (HasScreens()) OpenMapScreen(*node, ways, choice);
    else node->TriggerExit(choice);
  }
  PressMapChoice();
}

void RunScenario::Step() { Step(options_.frameTime); }

void RunScenario::Step(float dt) {
  engine_.Step(dt);
  ++summary_.frames;
  Observe();
  ShowEnd();
}

RunSummary RunScenario::Play() {
  Start();
  while (!summary_.ended && !summary_.died && summary_.frames < options_.maxFrames) Step();
  Finish();
  return summary_;
}

void RunScenario::Finish() {
  NodeObject* player = PlayerNode();
  summary_.layer = player && player->node ? player->node->point.y : 0;
  auto* gold = engine_.Assets().Find<SharedValue<int>>("PlayerGold");
  summary_.gold = gold ? gold->Value() : 0;
  summary_.battles = battleWatch_.Counts();
  summary_.skill = skillAutopilot_.SkillHeld();
  summary_.items = skillAutopilot_.ItemsCarried();
  const char* outcome = summary_.ended ? "won" : summary_.died ? "died" : "stopped before the end";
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
