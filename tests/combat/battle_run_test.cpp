// Battles inside a run on authored test content: the run of the travel tests walks into a
// level whose battle node holds three enemy homes and two attack spots; enemies charge, go
// one at a time to a spot, wind up and strike through their attack animation, and the test
// kills them with sword contacts. Also the jar, won and lost, and the demo's battle lines.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <regex>
#include <string>
#include <vector>

#include "app/scenarios/battle_arena.h"
#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "combat/battle_area.h"
#include "combat/battle_mover.h"
#include "combat/battle_node.h"
#include "combat/damageable.h"
#include "combat/damager.h"
#include "combat/direction.h"
#include "combat/health.h"
#include "combat/jar_area.h"
#include "levels/path_movement.h"
#include "levels/path_node.h"
#include "platform/engine.h"
#include "platform/reactive.h"

namespace yg {
namespace {

using scenarios::RunOptions;
using scenarios::RunScenario;
using ::testing::Contains;
using ::testing::HasSubstr;

const char* const kBattleContent = YG_SOURCE_DIR "/tests/content/battle";

int Value(Engine& engine, const char* id) { return engine.Assets().Find<SharedValue<int>>(id)->Value(); }

// Runs the scenario with the test doing the fighting: it lets each enemy strike the hero once,
// then swings the sword through it, in a direction its shield does not guard, until it dies.
struct FightLevel : ::testing::Test {
  FightLevel() : run(engine, kBattleContent, Options(), [this](double, std::string_view l) { lines.emplace_back(l); }) {}
  static RunOptions Options() {
    RunOptions options;
    options.seed = 5;
    options.fight = false;
    return options;
  }
  // Steps until `done` or the frame limit; false on the limit.
  template <typename Done>
  bool StepUntil(Done done, int limit = 30 * 60) {
    for (int i = 0; i < limit; ++i) {
      if (done()) return true;
      run.Step();
      Watch();
    }
    return done();
  }
  BattleArea* Area() {
    Scene* level = engine.Scenes().GetSceneByName("Fight1");
    SceneObject* battle = level ? level->Find("Level/Room/Route/N2/Battle") : nullptr;
    return battle ? battle->GetComponent<BattleArea>() : nullptr;
  }
  SceneObject& Hero() const { return run.Hero()->Owner(); }
  Damager& Sword() const { return *Hero().GetComponentInChildren<Damager>(); }

  // Per-frame checks and the test's own sword work.
  void Watch() {
    BattleArea* area = Area();
    if (!area) return;
    int attackers = 0;
    SceneObject* standing = nullptr;
    for (BattleNode* node : area->GetNodesOfType(BattleNode::NodeType::Attack))
      if (SceneObject* enemy = node->CurrentEnnemy()) {
        ++attackers;
        standing = enemy;
      }
    maxAttackers = std::max(maxAttackers, attackers);
    if (swordOut) {
      Sword().Owner().GetTransform().SetLocalPosition({0, -20, 0});
      swordOut = false;
      return;
    }
    const int hurtsWanted = killed + 1;
    if (!standing || !standing->ActiveInHierarchy() || static_cast<int>(heroHurts.size()) < hurtsWanted) return;
    // Swing in the first direction the shield does not guard.
    const Damageable* damageable = standing->GetComponent<Damageable>();
    for (Direction d : {Direction::Up, Direction::Down, Direction::Right, Direction::Left})
      if (!damageable->TryProtect(d)) {
        Sword().SetDirection(std::string(DirectionName(d)));
        break;
      }
    Sword().Owner().GetTransform().SetPosition(standing->GetTransform().Position());
    swordOut = true;
  }

  Engine engine;
  std::vector<std::string> lines;
  RunScenario run;
  std::vector<int> heroHurts;
  int maxAttackers = 0;
  int killed = 0;
  bool swordOut = false;
};

TEST_F(FightLevel, EnemiesAttackOneAtATimeHurtTheHeroDieToTheSwordAndPayGold) {
  ASSERT_TRUE(run.Errors().empty()) << scenarios::FormatRunLine(0, "content errors");
  run.Start();
  ASSERT_TRUE(StepUntil([&] { return Area() != nullptr && run.Hero() != nullptr; }));
  BattleArea& area = *Area();
  Health& heroHealth = *Hero().GetComponent<Health>();
  heroHealth.OnHurt.AddListener([&](int amount) { heroHurts.push_back(amount); });
  std::vector<int> completed;
  area.SubscribeOnCompleted([&](int i) { completed.push_back(i); });
  auto* died = engine.Assets().Find<SceneObjectEvent>("EnemyDied");
  died->Subscribe([&](const Ref<SceneObject>&) { ++killed; }, false);

  ASSERT_EQ(area.Instances().size(), 3u) << "three homes, three enemies";
  for (const Ref<SceneObject>& enemy : area.Instances()) {
    const Health* health = enemy->GetComponent<Health>();
    EXPECT_EQ(health->MaxHealth(), 14) << "level 0 from the first layer: 14 + 3 * 0";
    EXPECT_EQ(health->CurrentHealth(), 14);
  }

  ASSERT_TRUE(StepUntil([&] { return !completed.empty(); })) << "the battle never ended";
  EXPECT_EQ(maxAttackers, 1) << "one enemy at the attack spots at a time";
  EXPECT_EQ(killed, 3);
  // Each enemy struck once for 4 (4 + level 0), less the hero's defense of 1.
  EXPECT_THAT(heroHurts, ::testing::ElementsAre(3, 3, 3));
  EXPECT_EQ(heroHealth.CurrentHealth(), 40 - 9);
  EXPECT_EQ(Value(engine, "PlayerGold"), 15) << "each level-0 enemy drops the table-0 coins";
  EXPECT_EQ(completed, (std::vector<int>{0}));
  EXPECT_TRUE(area.IsEmpty());

  // The hero dashes on to the next node and, from there, out through a door.
  ASSERT_TRUE(StepUntil([&] {
    PathNode* at = run.Hero()->currentNode.Get();
    return at && at->Owner().Name() == "N3";
  }));
  EXPECT_EQ(completed.size(), 1u) << "the area completes once";
  EXPECT_THAT(lines, Contains(HasSubstr("area completed: Level/Room/Route/N2/Battle")));
}

// Plays the whole run with the autopilot fighting, forcing the jar's outcome.
std::vector<std::string> PlayWithJar(int chanceToWin, Engine& engine) {
  std::vector<std::string> lines;
  RunOptions options;
  options.seed = 2;
  RunScenario run(engine, kBattleContent, options, [&](double, std::string_view l) { lines.emplace_back(l); });
  EXPECT_TRUE(run.Errors().empty());
  run.Start();
  for (int i = 0; i < options.maxFrames && !run.Ended() && !run.Died(); ++i) {
    run.Step();
    for (const Ref<JarArea>& jar : run.Battles().Jars())
      if (jar) jar->chanceToWin = chanceToWin;
  }
  run.Finish();
  return lines;
}

TEST(JarRun, AWonJarPaysExperienceAndLetsTheHeroGoOn) {
  Engine engine;
  const auto lines = PlayWithJar(100, engine);
  EXPECT_THAT(lines, Contains("jar broken: won"));
  EXPECT_THAT(lines, Contains("loot given: +25 experience (now 25)"));
  EXPECT_EQ(Value(engine, "PlayerExperience"), 25);
  EXPECT_THAT(lines, ::testing::Not(Contains(HasSubstr("Jar/Battle"))));
  EXPECT_THAT(lines, Contains(HasSubstr("summary: seed 2, won")));
}

TEST(JarRun, ALostJarWakesItsBattleWhoseEndLetsTheHeroGoOn) {
  Engine engine;
  const auto lines = PlayWithJar(0, engine);
  const auto lost = std::find(lines.begin(), lines.end(), "jar broken: lost, its battle wakes");
  ASSERT_NE(lost, lines.end());
  const auto sent = std::find_if(lost, lines.end(), [](const std::string& l) { return l.find("enemy sent") != std::string::npos; });
  const auto done = std::find_if(lost, lines.end(), [](const std::string& l) {
    return l == "area completed: Level/Room/Route/N2/Jar/Battle";
  });
  const auto next = std::find_if(lost, lines.end(), [](const std::string& l) { return l.find("level loaded: Fight1") != std::string::npos; });
  EXPECT_LT(sent, done) << "the woken enemy fights";
  EXPECT_LT(done, next) << "the jar lets the hero go on once its battle is won";
  EXPECT_EQ(Value(engine, "PlayerExperience"), 0);
}

TEST(BattleDemo, TheSameSeedTellsTheSameRunOnTheGamesContent) {
  auto play = [](int seed) {
    Engine engine;
    std::string text;
    RunScenario run(engine, DefaultContentFolder(), RunOptions{seed},
                    [&](double t, std::string_view l) { text += scenarios::FormatRunLine(t, l) + "\n"; });
    EXPECT_TRUE(run.Errors().empty());
    const auto summary = run.Play();
    EXPECT_TRUE(summary.ended || summary.died) << text;
    EXPECT_GT(summary.battles.enemiesKilled, 0);
    return text;
  };
  // Seed 2 has every kind of line (seed 3, once chosen, blocks every blow since the shop and
  // mystery rooms joined the run).
  const std::string first = play(2);
  EXPECT_EQ(first, play(2));
  for (const char* line : {"enemy sent: ", "hit landed: ", "hit blocked ", "damage taken: ", "enemy died: ",
                           "loot given: ", "area completed: ", "summary: seed 2, "})
    EXPECT_THAT(first, HasSubstr(line));
}

TEST(BattleDemo, TheReportTellsEachStrokesDamageAndAnEnemysWayBackHome) {
  Engine engine;
  std::vector<std::string> lines;
  // A slow, clumsy player (a stroke every 1.5 s, the shield always raised toward the wrong side,
  // no throws) loses seed 2 on the game's content: the demo's own autopilot wins every seed of
  // 1-160 since throws stopped weakening the sword (found by playing seeds 1, 2 and 23 with these
  // options: 2 and 23 die); pick another seed the same way if the game's balance moves.
  RunOptions options{2};
  options.fightOptions.strikeInterval = 1.5f;
  options.fightOptions.guardMissChance = 1.0f;
  options.fightOptions.throwChance = 0.0f;
  RunScenario run(engine, DefaultContentFolder(), options, [&](double, std::string_view l) { lines.emplace_back(l); });
  ASSERT_TRUE(run.Errors().empty());
  const auto summary = run.Play();
  ASSERT_TRUE(summary.died) << "seed 2 is a run the clumsy hero loses";
  // A thrown projectile's hit has no direction and reads "None stroke" (as the gesture tests expect).
  const std::regex hit(R"(hit landed: (Up|Down|Left|Right|None) stroke on \w+ for \d+ damage \(\d+/\d+ hp\))");
  int hits = 0;
  for (const std::string& l : lines) {
    EXPECT_THAT(l, ::testing::Not(::testing::ContainsRegex("[(/ ]-[0-9]"))) << "no hit points below 0";
    if (l.rfind("hit landed: ", 0) == 0) {
      ++hits;
      EXPECT_TRUE(std::regex_match(l, hit)) << l;
    }
  }
  EXPECT_EQ(hits, summary.battles.hitsLanded);
  EXPECT_THAT(lines, Contains(HasSubstr(", hero at 0/"))) << "the last blow stops at 0";
  // An enemy that struck winds up at its spot, goes home, and is later sent again.
  const auto home = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.rfind("enemy returns home: ", 0) == 0; });
  ASSERT_NE(home, lines.end());
  const std::string name = home->substr(20, home->find(' ', 20) - 20);
  const auto windUp = std::find_if(lines.begin(), home, [&](const std::string& l) { return l.rfind("enemy winds up: " + name, 0) == 0; });
  EXPECT_NE(windUp, home);
  EXPECT_NE(std::find_if(home, lines.end(), [&](const std::string& l) { return l.rfind("enemy sent: " + name, 0) == 0; }),
            lines.end());
  EXPECT_THAT(lines.back(), HasSubstr("levels visited, "));
  EXPECT_THAT(lines.back(), HasSubstr("doors taken, "));
}

TEST(BattleArenaLoop, FiftyEnemiesTakeTurnsOneAtATimeForAMinute) {
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
  const auto arena = scenarios::BuildBattleArena(engine, 50);
  ASSERT_EQ(arena.area->Instances().size(), 50u);
  std::vector<Ref<SceneObject>> sent;
  for (BattleNode* node : arena.area->GetNodesOfType(BattleNode::NodeType::Attack))
    node->OnOccupied.AddListener([&](SceneObject* enemy) {
      if (std::find(sent.begin(), sent.end(), enemy) == sent.end()) sent.emplace_back(enemy);
    });
  int most = 0;
  for (int frame = 0; frame < 30 * 60; ++frame) {
    engine.Step(1.0f / 30.0f);
    int standing = 0;
    for (BattleNode* node : arena.area->GetNodesOfType(BattleNode::NodeType::Attack))
      standing += node->CurrentEnnemy() != nullptr;
    most = std::max(most, standing);
  }
  EXPECT_EQ(most, 1) << "one enemy at the attack spots at a time";
  EXPECT_GE(sent.size(), 3u) << "enemies take turns";
  EXPECT_EQ(arena.area->Instances().size(), 50u) << "nobody died: no hero in reach";
}

}  // namespace
}  // namespace yg
