// The game's flow on the game's own content, played the way a person plays it: the run's
// autopilot fights (or not), but the choices on screen are taps this test makes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "combat/health.h"
#include "foundation/array_utility.h"
#include "app/scenarios/run_scenario.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/random.h"
#include "platform/reactive.h"
#include "platform/ui.h"
#include "runmap/map.h"
#include "runmap/map_object.h"
#include "runmap/node_object.h"
#include "skills/inventory_action.h"
#include "skills/item_database.h"
#include "skills/runtime_inventory.h"
#include "skills/skill_slot.h"

namespace yg {
namespace {

using scenarios::FindScreenPoint;
using scenarios::RunOptions;
using scenarios::RunScenario;

// A run of the game's content whose ways onward are chosen by the test, not the autopilot (unless
// `personChooses` is false).
struct PersonRun {
  explicit PersonRun(RunOptions options, bool personChooses = true)
      : run(engine, DefaultContentFolder(), personChooses ? Tuned(options) : options, Sink()) {
    EXPECT_TRUE(run.Errors().empty());
  }
  static RunOptions Tuned(RunOptions o) {
    o.chooseDoors = false;
    return o;
  }
  scenarios::RunSink Sink() {
    return [this](double, std::string_view line) { lines.emplace_back(line); };
  }
  // Steps until `done` holds; false after `seconds` of frames without it.
  bool StepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 30); ++i) {
      if (done()) return true;
      run.Step();
    }
    return done();
  }
  bool Shows(const std::string& path) {
    Vector2 at;
    return FindScreenPoint(engine, path, at);
  }
  // A person's tap on the element `path`, played in the next frame.
  bool Tap(const std::string& path) {
    Vector2 at;
    if (!FindScreenPoint(engine, path, at)) return false;
    engine.GetInput().PointerDown(0, at);
    engine.GetInput().PointerUp(0, at);
    run.Step();
    return true;
  }
  bool Value(const char* id) { return engine.Assets().Find<SharedValue<bool>>(id)->Value(); }
  bool Logged(std::string_view prefix) {
    for (const auto& l : lines)
      if (l.starts_with(prefix)) return true;
    return false;
  }

  Engine engine;
  std::vector<std::string> lines;
  RunScenario run;
};

TEST(GameFlowTest, APersonOnAChoiceNodeSeesTheMapScreenAndATapTakesThatWay) {
  PersonRun p(RunOptions{1});
  p.run.Start();
  // Seed 1's first level ends on a node with two ways onward (found by running it).
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("MapCanvas/MapScreen/Choices/Way1"); }, 30)) << "no map screen";
  PathMovement* hero = p.run.Hero();
  ASSERT_NE(hero, nullptr);
  PathNode* node = hero->currentNode.Get();
  ASSERT_NE(node, nullptr);
  EXPECT_FALSE(hero->IsMoving());
  EXPECT_EQ(node->outgoingNodes.size(), 2u);
  EXPECT_TRUE(p.Value("MapShown"));
  EXPECT_TRUE(p.Value("MapWay0"));
  EXPECT_TRUE(p.Value("MapWay1"));
  EXPECT_FALSE(p.Value("MapWay2"));
  EXPECT_FALSE(p.Logged("autopilot: takes way")) << "nobody chose for the person";
  // Each open door's sign says where it leads, in the words of its way button.
  std::vector<std::string> signs;
  for (Canvas* canvas : p.engine.Ui().Canvases())
    if (canvas->Owner().Name() == "DoorSigns")
      for (const UiElement& e : canvas->Elements())
        if (e.text && e.object->ActiveInHierarchy()) signs.push_back(e.text->PlainText());
  const auto way = [&](const char* id) { return p.engine.Assets().Find<SharedValue<std::string>>(id)->Value(); };
  EXPECT_THAT(signs, ::testing::ElementsAre(way("MapWayName0"), way("MapWayName1")));
  for (const std::string& sign : signs) EXPECT_FALSE(sign.empty() || sign.starts_with("Way ")) << sign;

  const auto map = p.engine.Assets().Find<MapObject>("RunMap")->Map();
  const auto expected = map->GetOutgoingNodes(p.run.PlayerNode()->node->point)[1];
  ASSERT_TRUE(p.Tap("MapCanvas/MapScreen/Choices/Way1"));
  EXPECT_FALSE(p.Value("MapShown"));
  ASSERT_TRUE(p.StepUntil([&] { return p.Logged("door taken: 1"); }, 10));
  ASSERT_TRUE(p.StepUntil([&] { return p.run.PlayerNode()->node == expected; }, 5)) << "way 1 leads to outgoing node 1";
}

TEST(GameFlowTest, AMerchantRoomKeepsTheMapClosedWhileThePersonShopsUntilTheyLeave) {
  PersonRun p(RunOptions{1});
  p.run.Start();
  // Seed 1 meets a merchant when way 0 is taken at every choice (found by running it).
  const auto atMerchant = [&] {
    if (p.Shows("MapCanvas/MapScreen/Choices/Way0")) p.Tap("MapCanvas/MapScreen/Choices/Way0");
    return p.Shows("Canvas/Leave");
  };
  ASSERT_TRUE(p.StepUntil(atMerchant, 60)) << "no merchant";
  ASSERT_TRUE(p.StepUntil([&] { return !p.run.Hero()->IsMoving() && p.run.Hero()->currentNode->outgoingNodes.size() > 0 &&
                                        !p.run.Hero()->currentNode->autoComplete; }, 5));
  p.StepUntil([] { return false; }, 1);
  EXPECT_FALSE(p.Value("MapShown")) << "the shop is still in use";
  EXPECT_TRUE(p.Shows("Canvas/HealthSlot")) << "the person can still browse";
  ASSERT_TRUE(p.Tap("Canvas/Leave"));
  EXPECT_TRUE(p.StepUntil([&] { return p.Shows("MapCanvas/MapScreen/Choices/Way0"); }, 1));
}

TEST(GameFlowTest, StartingAtTheTitleATapOnStartBringsUpTheGameWithItsHud) {
  RunOptions options(1);
  options.startAtTitle = true;
  PersonRun p(options);
  p.run.Start();
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows(std::string(RunScenario::kStartButton)); }, 2)) << "no title";
  p.StepUntil([] { return false; }, 1);
  EXPECT_EQ(p.run.Hero(), nullptr) << "the run waits for the person";
  ASSERT_TRUE(p.Tap(std::string(RunScenario::kStartButton)));
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/PauseButton"); }, 5));
  EXPECT_EQ(p.engine.Scenes().GetSceneByName("Title"), nullptr);
  EXPECT_TRUE(p.StepUntil([&] { return p.Logged("level loaded: "); }, 3));
}

TEST(GameFlowTest, TheAutopilotStartsFromTheTitleByTappingStart) {
  Engine engine;
  std::vector<std::string> lines;
  RunOptions options(1);
  options.startAtTitle = true;
  RunScenario run(engine, DefaultContentFolder(), options, [&](double, std::string_view l) { lines.emplace_back(l); });
  run.Start();
  for (int i = 0; i < 30 * 3 && run.Summary().levels == 0; ++i) run.Step();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines.front(), "autopilot: starts a run from the title");
  EXPECT_EQ(run.Summary().levels, 1);
}

TEST(GameFlowTest, ATapOnTheSkillButtonUsesTheEquippedSkill) {
  RunOptions options(1);
  options.fight = false;
  PersonRun p(options);
  p.run.Start();
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/SkillButton"); }, 3));
  auto& cooldown = *p.engine.Assets().Find<SharedValue<float>>("SkillCooldown");
  ASSERT_TRUE(p.Tap("HudCanvas/SkillButton"));
  EXPECT_EQ(cooldown.Value(), 0) << "no skill equipped: nothing to use";
  p.engine.Assets().Find<SharedValue<std::string>>("EquippedSkill")->SetValue("Mjolnir");
  p.run.Step();
  ASSERT_TRUE(p.Tap("HudCanvas/SkillButton"));
  EXPECT_GT(cooldown.Value(), 7.5f) << "Mjolnir recharges for 8 s after a use";
}

// The enemies strike a hero who does not fight; the first hit slows time, and the person pauses
// within its 3 s. The slow motion ends behind the pause screen, and the pause holds: ten seconds
// later no enemy has struck. Resumed, the battle goes on.
TEST(GameFlowTest, APauseWithinTheInstinctHoldsUntilThePersonResumes) {
  RunOptions options(1);
  options.fight = false;
  PersonRun p(options);
  p.run.Start();
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/PauseButton"); }, 3));
  Health& health = *p.run.Hero()->Owner().GetComponent<Health>();
  const int full = health.CurrentHealth();
  ASSERT_TRUE(p.StepUntil([&] { return health.CurrentHealth() < full; }, 60)) << "no enemy struck";
  ASSERT_LT(p.engine.GetTime().timeScale, 1.0f) << "the hit slowed time";
  ASSERT_TRUE(p.Tap("HudCanvas/PauseButton"));
  const int paused = health.CurrentHealth();
  for (int i = 0; i < 30 * 10; ++i) {
    p.run.Step();
    ASSERT_EQ(p.engine.GetTime().timeScale, 0.0f) << "after " << i << " frames of the pause";
  }
  EXPECT_EQ(health.CurrentHealth(), paused);
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("PauseCanvas/PausePanel/Resume"); }, 1));
  ASSERT_TRUE(p.Tap("PauseCanvas/PausePanel/Resume"));
  EXPECT_TRUE(p.StepUntil([&] { return p.engine.GetTime().timeScale == 1.0f; }, 1)) << "the instinct is over";
  EXPECT_TRUE(p.StepUntil([&] { return health.CurrentHealth() < paused; }, 60)) << "the battle goes on";
}

// The end screen tells the run: for the autopilot's run of seed 1 (fought to its end) and for a
// person who never fights (felled in the first battle), the layer reached, what felled the hero,
// the enemies killed, the gold, the time, the items and the skill, as the run had them.
TEST(GameFlowTest, TheEndScreenTellsTheRun) {
  struct Case {
    const char* name;
    bool fight;
  };
  for (const Case c : {Case{"fought", true}, Case{"not fought", false}}) {
    SCOPED_TRACE(c.name);
    RunOptions options(1);
    options.fight = c.fight;
    PersonRun p(options, /*personChooses=*/false);
    p.run.Start();
    ASSERT_TRUE(p.StepUntil([&] { return p.Value("RunEnded"); }, 60 * 20)) << "the run never ended";
    ASSERT_TRUE(p.StepUntil([&] { return p.Shows("EndCanvas/EndPanel/Continue"); }, 2));
    p.run.Finish();
    const scenarios::RunSummary& summary = p.run.Summary();
    const std::string report = p.engine.Assets().Find<SharedValue<std::string>>("RunReportText")->Value();
    EXPECT_THAT(report, ::testing::HasSubstr("Layer reached: " + std::to_string(summary.layer + 1) + "\n"));
    EXPECT_THAT(report, ::testing::HasSubstr("Enemies killed: " + std::to_string(summary.battles.enemiesKilled) + "\n"));
    EXPECT_THAT(report, ::testing::HasSubstr("Gold: " + std::to_string(summary.gold) + "\n"));
    EXPECT_THAT(report, ::testing::ContainsRegex("Time: [0-9]+:[0-5][0-9]\n"));
    if (summary.died) {
      EXPECT_THAT(report, ::testing::ContainsRegex("Felled by: (Draugr|Ulfhednar|Troll|Jotunn)\n"));
    } else {
      EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("Felled by")));
    }
    EXPECT_THAT(report, ::testing::HasSubstr("Items: "));
    EXPECT_THAT(report, ::testing::Not(::testing::HasSubstr("Items: none"))) << "every run starts with Mead";
    EXPECT_THAT(report, ::testing::HasSubstr(summary.skill == "none" ? "Skill: none" : "Skill: "));
    if (!c.fight) {
      EXPECT_TRUE(summary.died);
      EXPECT_THAT(report, ::testing::HasSubstr("Enemies killed: 0\n"));
    }
    // What the end screen shows.
    Scene* hud = p.engine.Scenes().GetSceneByName("Hud");
    ASSERT_NE(hud, nullptr);
    EXPECT_EQ(hud->Find("EndCanvas/EndPanel/Report")->GetComponent<Text>()->GetText(), report);
  }
}

// What a run starts from, read once the HUD is up.
struct RunStartState {
  int gold, health, maxHealth, damage, defense, items, layer;
  std::string skill;
  bool ended, mapShown;
  bool operator==(const RunStartState&) const = default;
  friend void PrintTo(const RunStartState& s, std::ostream* out) {
    *out << "gold " << s.gold << ", health " << s.health << "/" << s.maxHealth << ", damage " << s.damage
         << ", defense " << s.defense << ", " << s.items << " item(s), layer " << s.layer << ", skill \"" << s.skill
         << "\", ended " << s.ended << ", map shown " << s.mapShown;
  }
};

RunStartState StartState(PersonRun& p) {
  const auto value = [&](const char* id) { return p.engine.Assets().Find<SharedValue<int>>(id)->Value(); };
  SceneObject& hero = p.run.Hero()->Owner();
  return {value("PlayerGold"),
          hero.GetComponent<Health>()->CurrentHealth(),
          value("PlayerMaxHealth"),
          value("PlayerDamage"),
          value("PlayerDefense"),
          static_cast<int>(hero.GetComponent<RuntimeInventory>()->ItemIDs().size()),
          p.run.PlayerNode()->node ? p.run.PlayerNode()->node->point.y : -1,
          p.engine.Assets().Find<SharedValue<std::string>>("EquippedSkill")->Value(),
          p.Value("RunEnded"),
          p.Value("MapShown")};
}

TEST(GameFlowTest, ADeathShowsTheEndScreenAndItsButtonLeadsThroughTheTitleToAFreshRun) {
  RunStartState fresh{};
  {
    PersonRun first(RunOptions{1});
    first.run.Start();
    ASSERT_TRUE(first.StepUntil([&] { return first.run.Hero() && first.Shows("HudCanvas/PauseButton"); }, 3));
    fresh = StartState(first);
  }
  PersonRun p(RunOptions{1});
  p.run.Start();
  // The autopilot wins the first battle (gold, items); then the hero takes a mortal blow.
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("MapCanvas/MapScreen/Choices/Way0"); }, 30));
  ASSERT_NE(StartState(p), fresh) << "the run has changed what it starts from";
  auto lasting = [&](const char* id) { return p.engine.Assets().Find<SharedValue<int>>(id)->Value(); };
  const int runsBefore = lasting("RunsPlayed"), bankBefore = lasting("GoldBanked"), runGold = lasting("PlayerGold");
  ASSERT_GT(runGold, 0);
  p.run.Hero()->Owner().GetComponent<Health>()->Hurt(100000);
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("EndCanvas/EndPanel/Continue"); }, 2)) << "no end screen";
  EXPECT_EQ(p.engine.Assets().Find<SharedValue<std::string>>("RunOutcome")->Value(), "Fallen");
  EXPECT_TRUE(p.Logged("hero died"));
  // The fallen run counts, and its gold is banked for the characters' lootbox, once.
  EXPECT_EQ(lasting("RunsPlayed"), runsBefore + 1);
  EXPECT_EQ(lasting("GoldBanked"), bankBefore + runGold);

  ASSERT_TRUE(p.Tap("EndCanvas/EndPanel/Continue"));
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows(std::string(RunScenario::kStartButton)); }, 2)) << "no title";
  EXPECT_EQ(p.run.Hero(), nullptr);
  ASSERT_TRUE(p.Tap(std::string(RunScenario::kStartButton)));
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/PauseButton"); }, 5));
  EXPECT_EQ(StartState(p), fresh);
  EXPECT_EQ(lasting("RunsPlayed"), runsBefore + 1) << "the new run is counted when it ends";
  EXPECT_EQ(lasting("GoldBanked"), bankBefore + runGold);
  // The gold went back to 0 for the new run: no "-N" under the count.
  const Scene* hud = p.engine.Scenes().GetSceneByName("Hud");
  const SceneObject* delta = hud ? hud->Find("HudCanvas/Gold/GoldDelta") : nullptr;
  ASSERT_NE(delta, nullptr);
  EXPECT_EQ(delta->GetComponent<CanvasGroup>()->Alpha(), 0.0f);
  EXPECT_FALSE(p.Shows("EndCanvas/EndPanel/Continue"));
  EXPECT_TRUE(p.Logged("new run started"));
}

// What a run started from the title shows and plays: the generators are seeded just before the
// autopilot's tap on Start, then the HUD's gold delta and the speed are read once the HUD is up,
// and the run lines of a minute of play are kept (without the encyclopedia's, whose progress is
// meant to carry from run to run).
struct PlayedRun {
  std::vector<std::string> lines;
  std::string goldDelta;
  float timeScale = 0, fixedStep = 0;
};

PlayedRun PlayFromTheTitle(PersonRun& p, int seed) {
  PlayedRun out;
  EXPECT_TRUE(p.StepUntil([&] { return p.Shows(std::string(RunScenario::kStartButton)); }, 5)) << "no title";
  GlobalRandom().Seed(seed);
  ArrayUtility::SeedShuffle(seed);
  const size_t from = p.lines.size();
  EXPECT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/PauseButton"); }, 5)) << "no run";
  if (Scene* hud = p.engine.Scenes().GetSceneByName("Hud"))
    if (SceneObject* delta = hud->Find("HudCanvas/Gold/GoldDelta")) out.goldDelta = delta->GetComponent<Text>()->GetText();
  out.timeScale = p.engine.GetTime().timeScale;
  out.fixedStep = p.engine.GetTime().fixedDeltaTime;
  p.StepUntil([] { return false; }, 60);
  for (size_t i = from; i < p.lines.size(); ++i)
    if (!p.lines[i].starts_with("encyclopedia") && p.lines[i] != "new run started") out.lines.push_back(p.lines[i]);
  return out;
}

// A first run that ends with much under way: every item held (twice), three skills' lasting parts
// running, the instinct slowing time after the mortal blow; the person leaves the end screen at
// once. The next run in the same process, from the same seed, shows and plays exactly as a first
// run in a fresh process.
TEST(GameFlowTest, ASecondRunInOneProcessShowsAndPlaysAsAFirstOne) {
  constexpr int kSeed = 7;
  RunOptions options(kSeed);
  options.startAtTitle = true;
  PlayedRun fresh;
  {
    PersonRun first(options, /*personChooses=*/false);
    first.run.Start();
    fresh = PlayFromTheTitle(first, kSeed);
  }
  ASSERT_GT(fresh.lines.size(), 50u);
  EXPECT_EQ(fresh.goldDelta, "0");

  PersonRun p(options, /*personChooses=*/false);
  p.run.Start();
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Hero() && p.Shows("HudCanvas/PauseButton"); }, 5));
  ASSERT_TRUE(p.StepUntil([&] { return p.run.Battles().Counts().enemiesKilled >= 2; }, 60)) << "no gold won";
  auto& inventory = *p.engine.Assets().Find<InventoryAction>("Inventory");
  for (const auto& item : p.engine.Assets().Find<ItemDatabase>("Items")->Datas())
    for (int copy = 0; copy < 2; ++copy) inventory.Add(item->ID());
  SceneObject& hero = p.run.Hero()->Owner();
  SkillSlot& slot = *hero.GetComponentInChildren<SkillSlot>(true);
  for (const char* skill : {"Svalinn", "BersekerSoul", "IdunnBlood"}) {
    p.engine.Assets().Find<SharedValue<std::string>>("EquippedSkill")->SetValue(skill);
    slot.Tick(100.0f);
    slot.Use();
  }
  hero.GetComponent<Health>()->Hurt(100000);
  ASSERT_TRUE(p.StepUntil([&] { return p.Shows("EndCanvas/EndPanel/Continue"); }, 2));
  ASSERT_LT(p.engine.GetTime().timeScale, 1.0f) << "the mortal blow slowed time";
  ASSERT_TRUE(p.Tap("EndCanvas/EndPanel/Continue"));
  const PlayedRun second = PlayFromTheTitle(p, kSeed);

  EXPECT_EQ(second.goldDelta, fresh.goldDelta) << "no change of gold yet in this run";
  EXPECT_EQ(second.timeScale, fresh.timeScale);
  EXPECT_EQ(second.fixedStep, fresh.fixedStep);
  size_t same = 0;
  while (same < fresh.lines.size() && same < second.lines.size() && fresh.lines[same] == second.lines[same]) ++same;
  EXPECT_EQ(same, fresh.lines.size()) << "line " << same << " reads \""
                                      << (same < second.lines.size() ? second.lines[same] : "(none)")
                                      << "\" instead of \"" << fresh.lines[same] << "\"";
  EXPECT_EQ(second.lines.size(), fresh.lines.size());
}

}  // namespace
}  // namespace yg
