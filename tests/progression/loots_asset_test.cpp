/*
 * Tests how a LootsAsset picks loot: GetLoots walks the entries in order, makes one random draw
 * for each and returns the loots whose chance reaches it, without taking them. The draws come from
 * the global generator, so tests that depend on them seed it first and compare its state
 * afterwards.
 */
#include "progression/loots_asset.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/log.h"
#include "platform/random.h"

namespace yg {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Counts calls to Take, which lets a test tell a loot that was merely drawn from one that was
// given.
struct CountingLoot : LootBaseAsset {
  void Take() override { ++taken; }
  int taken = 0;
};

struct LootsAssetTest : ::testing::Test {
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  LootsAsset& table = engine.Assets().Create<LootsAsset>("Table");
  CountingLoot& a = engine.Assets().Create<CountingLoot>("A");
  CountingLoot& b = engine.Assets().Create<CountingLoot>("B");
};

TEST_F(LootsAssetTest, EntriesAtFullChanceAreAllGivenInTableOrder) {
  table.lootChances = {{&b, 100}, {&a, 100}, {&b, 100}};
  EXPECT_THAT(table.GetLoots(), ElementsAre(&b, &a, &b));
  EXPECT_EQ(a.taken + b.taken, 0) << "drawing gives nothing by itself";
}

TEST_F(LootsAssetTest, EachEntryIsGivenWhenItsChanceReachesItsOwnDraw) {
  table.lootChances = {{&a, 30}, {&b, 60}, {&a, 90}, {&b, 0}};
  for (int seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    GlobalRandom().Seed(seed);
    // The copy replays the sequence GetLoots is about to consume. A draw of 0.45 becomes 45, which
    // passes a chance of 60 or 90 but not 30. Comparing the generators afterwards exposes an extra
    // or skipped draw.
    Random draws = GlobalRandom();
    std::vector<LootBaseAsset*> expected;
    for (const auto& entry : table.lootChances)
      if (entry.chance >= draws.Value() * 100.0f) expected.push_back(entry.loot.Get());
    EXPECT_EQ(table.GetLoots(), expected);
    EXPECT_EQ(GlobalRandom(), draws) << "one draw per entry";
  }
}

TEST_F(LootsAssetTest, AnEmptyTableGivesNothing) {
  GlobalRandom().Seed(3);
  const Random before = GlobalRandom();
  EXPECT_THAT(table.GetLoots(), IsEmpty());
  EXPECT_EQ(GlobalRandom(), before);
}

TEST_F(LootsAssetTest, AnEntryWithoutLootWarnsKeepsItsDrawAndGivesNothing) {
  table.lootChances = {{nullptr, 100}, {&a, 100}};
  GlobalRandom().Seed(3);
  Random draws = GlobalRandom();
  // Two draws for two entries: the one without loot uses up its draw too, so later entries keep
  // the draws they would have had.
  draws.Value();
  draws.Value();
  EXPECT_THAT(table.GetLoots(), ElementsAre(&a));
  EXPECT_EQ(GlobalRandom(), draws);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Loot table entry 0 has no loot"));
}

}  // namespace
}  // namespace yg
