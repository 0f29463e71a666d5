/*
 * Plays the jar gamble: breaking the jar either pays experience and completes at once, or wakes a
 * hidden battle that has to be won first. SetUp wires a JarArea to an inactive BattleArea, a
 * canvas and a shared experience value, then steps one frame. Listeners count wins and losses and
 * collect each completion index, which the tests compare.
 */
#include <gtest/gtest.h>

#include <vector>

#include "combat/battle_area.h"
#include "combat/jar_area.h"
#include "platform/engine.h"
#include "platform/random.h"
#include "platform/reactive.h"

namespace yg {
namespace {

// A jar with its interface and a hidden (inactive) battle area, as authored in a jar level.
class JarGamble : public ::testing::Test {
 protected:
  void SetUp() override {
    experience = &engine.Assets().Create<SharedValue<int>>("PlayerExperience");
    SceneObject& jarObject = engine.CreateObject("Jar");
    SceneObject& canvas = engine.CreateObject("PassCanvas");
    SceneObject& battleObject = engine.CreateObject("HiddenBattle");
    // Made inactive before the component is added, so the battle is still asleep during the step
    // that ends SetUp.
    battleObject.SetActive(false);
    battle = &battleObject.AddComponent<BattleArea>();
    jar = &jarObject.AddComponent<JarArea>();
    jar->BattleArea = &battleObject;
    jar->PassCanvas = &canvas;
    jar->playerExperience = experience;
    jar->experienceToGain = 30;
    jar->OnWin.AddListener([this] { ++wins; });
    jar->OnLoose.AddListener([this] { ++losses; });
    jar->SubscribeOnCompleted([this](int i) { completed.push_back(i); });
    engine.Step(0.25f);
  }

  Engine engine;
  SharedValue<int>* experience = nullptr;
  BattleArea* battle = nullptr;
  JarArea* jar = nullptr;
  int wins = 0, losses = 0;
  std::vector<int> completed;
};

TEST_F(JarGamble, CertainChancesAlwaysWinOrAlwaysLose) {
  struct Case {
    int chance;
    bool wins;
  };
  for (const Case& c : {Case{0, false}, Case{100, true}}) {
    SCOPED_TRACE(c.chance);
    jar->chanceToWin = c.chance;
    // Twenty seeds, so that a chance of 0 or 100 is shown to hold whatever the random generator
    // draws.
    for (int seed = 1; seed <= 20; ++seed) {
      GlobalRandom().Seed(seed);
      // The same jar is broken again and again and its winnings add up, so each break is measured
      // as a difference.
      const int before = experience->Value();
      jar->BreakJar();
      EXPECT_EQ(experience->Value() - before, c.wins ? 30 : 0);
    }
    EXPECT_EQ(c.wins ? wins : losses, 20);
    // The counters belong to the fixture and would otherwise carry over into the next chance.
    wins = losses = 0;
  }
}

TEST_F(JarGamble, WinPaysExperienceAndCompletesWithNodeZero) {
  jar->chanceToWin = 100;
  jar->BreakJar();
  EXPECT_EQ(experience->Value(), 30);
  EXPECT_EQ(wins, 1);
  EXPECT_EQ(completed, (std::vector<int>{0}));
  EXPECT_FALSE(battle->Owner().ActiveSelf()) << "the battle stays asleep";
}

TEST_F(JarGamble, LossWakesTheBattleAndCompletesOnlyWhenItIsWon) {
  jar->chanceToWin = 0;
  jar->BreakJar();
  EXPECT_EQ(losses, 1);
  EXPECT_TRUE(battle->Owner().ActiveSelf());
  EXPECT_FALSE(jar->PassCanvas->ActiveSelf());
  EXPECT_TRUE(completed.empty()) << "a lost jar waits for its battle";
  // The battle slept through the step in SetUp, so it gets a frame now that it is awake, before it
  // is entered.
  engine.Step(0.25f);
  battle->Enter();
  battle->SetComplete();
  EXPECT_EQ(completed, (std::vector<int>{0}));
  EXPECT_EQ(experience->Value(), 0);
}

TEST_F(JarGamble, ForwardsAnyBattleIndexAsZeroAndCanBePassedUnbroken) {
  // The jar was never broken here. The battle's index 3 arrives as 0, and the direct Complete adds
  // a second 0.
  jar->BattleArea_OnCompleted(3);
  jar->Complete();
  jar->ShowCanvas(false);
  EXPECT_EQ(completed, (std::vector<int>{0, 0}));
  EXPECT_FALSE(jar->PassCanvas->ActiveSelf());
  jar->ShowCanvas(true);
  EXPECT_TRUE(jar->PassCanvas->ActiveSelf());
}

}  // namespace
}  // namespace yg
