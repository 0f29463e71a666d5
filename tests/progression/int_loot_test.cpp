/*
 * Checks that taking an IntLoot adds an amount to the shared int in appliedAsset: the one passed
 * to Take, or defaultLoot when none is passed. The sum stops at the int limits and, for positive
 * amounts, at an optional shared maximum. Fixture tests start from a gold value of 10 and wire the
 * loot themselves, while the mystery heal test loads the game's content into its own engine and
 * checks the authored wiring.
 */
#include "progression/int_loot.h"

#include <gtest/gtest.h>

#include <climits>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

struct IntLootTest : ::testing::Test {
  Engine engine;
  CaptureSink log;
  // Members are built in declaration order and destroyed in reverse, so the sink is attached after
  // engine and log exist and goes away before them. Keep it below both.
  ScopedSink attached{engine.Log(), log};
  SharedValue<int>& gold = engine.Assets().Create<SharedValue<int>>("Gold", 10);
  IntLoot& loot = engine.Assets().Create<IntLoot>("GoldLoot");
};

TEST_F(IntLootTest, AddsTheDefaultAmountOrTheGivenOne) {
  loot.appliedAsset = &gold;
  loot.defaultLoot.UseConstant(5);
  int changes = 0;
  gold.OnChanged().Subscribe([&](const int&) { ++changes; });
  loot.Take();
  EXPECT_EQ(gold.Value(), 15);
  loot.Take(-3);
  EXPECT_EQ(gold.Value(), 12);
  EXPECT_EQ(changes, 2) << "each give is an ordinary set of the shared value";

  // Only 2 is left below the limit, so a plain int sum with 10 would overflow; the lower limit is
  // tried the same way with -10.
  gold.SetValue(INT_MAX - 2);
  loot.Take(10);
  EXPECT_EQ(gold.Value(), INT_MAX) << "a give near the int limit stops there";
  gold.SetValue(INT_MIN + 2);
  loot.Take(-10);
  EXPECT_EQ(gold.Value(), INT_MIN);
}

TEST_F(IntLootTest, DefaultReadFromASharedValueGivesWhatItHoldsAtTake) {
  auto& amount = engine.Assets().Create<SharedValue<int>>("Amount", 1);
  loot.appliedAsset = &gold;
  // Bound while the amount is still 1. Going from 10 to 17 and then 19 shows that 7 and 2 were
  // read at each Take; a value copied here would give 11.
  loot.defaultLoot.Use(&amount);
  amount.SetValue(7);
  loot.Take();
  EXPECT_EQ(gold.Value(), 17);
  amount.SetValue(2);
  loot.Take();
  EXPECT_EQ(gold.Value(), 19);
}

// A heal (health with its maximum as the cap) never lifts hit points above the maximum, and
// leaves hit points already above it (after the maximum fell) where they are.
TEST_F(IntLootTest, AMaximumCapsWhatAPositiveAmountGives) {
  auto& maximum = engine.Assets().Create<SharedValue<int>>("MaxHealth", 100);
  loot.appliedAsset = &gold;
  loot.maximum = &maximum;
  struct Case {
    int before, amount, after;
  };
  // 90 + 20 is cut to 100, but 110 + 20 stays at 110 rather than being pulled down to the maximum.
  // Negative amounts ignore the cap: 110 - 15 gives 95, not 85.
  for (const Case& c : {Case{60, 20, 80}, Case{90, 20, 100}, Case{100, 20, 100}, Case{110, 20, 110},
                        Case{100, -15, 85}, Case{110, -15, 95}}) {
    gold.SetValue(c.before);
    loot.Take(c.amount);
    EXPECT_EQ(gold.Value(), c.after) << c.before << " + " << c.amount;
  }
  maximum.SetValue(50);
  gold.SetValue(40);
  loot.Take(20);
  EXPECT_EQ(gold.Value(), 50) << "the maximum is read at the moment of the give";
}

// The game's mystery heal ("Pray", "Drink", ...) is capped by the hero's maximum.
TEST(MysteryHeal, TheGamesHealStopsAtTheHerosMaximum) {
  Engine engine;
  ASSERT_TRUE(LoadGameContent(engine, DefaultContentFolder()).empty());
  auto* heal = engine.Assets().Find<IntLoot>("MysteryHeal");
  auto* health = engine.Assets().Find<SharedValue<int>>("PlayerHealth");
  auto* maximum = engine.Assets().Find<SharedValue<int>>("PlayerMaxHealth");
  ASSERT_TRUE(heal && health && maximum);
  // Both checks pass only if the authored amount lies between 5 and 50: less would not reach 100
  // from 95, and more would be cut short when healing from 50.
  maximum->SetValue(100);
  health->SetValue(95);
  heal->Take();
  EXPECT_EQ(health->Value(), 100);
  health->SetValue(50);
  heal->Take();
  EXPECT_EQ(health->Value(), 50 + heal->defaultLoot.Value());
}

TEST_F(IntLootTest, WithoutAnAppliedAssetWarnsAndGivesNothing) {
  // An amount is set so that the target is the one thing the loot lacks.
  loot.defaultLoot.UseConstant(5);
  loot.Take();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "IntLoot has no appliedAsset to add to"));
  EXPECT_EQ(gold.Value(), 10);
}

}  // namespace
}  // namespace yg
