#include "progression/int_loot.h"

#include <gtest/gtest.h>

#include <climits>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/reactive.h"

namespace yg {
namespace {

struct IntLootTest : ::testing::Test {
  Engine engine;
  CaptureSink log;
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
  loot.defaultLoot.Use(&amount);
  amount.SetValue(7);
  loot.Take();
  EXPECT_EQ(gold.Value(), 17);
  amount.SetValue(2);
  loot.Take();
  EXPECT_EQ(gold.Value(), 19);
}

TEST_F(IntLootTest, WithoutAnAppliedAssetWarnsAndGivesNothing) {
  loot.defaultLoot.UseConstant(5);
  loot.Take();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "IntLoot has no appliedAsset to add to"));
  EXPECT_EQ(gold.Value(), 10);
}

}  // namespace
}  // namespace yg
