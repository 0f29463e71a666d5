/*
 * Follows loot from an ID to its effect: a LootsLinker asks its database for the table of its ID,
 * draws from that table and takes what was drawn. The loots write their names into a shared
 * journal, so a test can read both what was given and in which order. Tables are added through the
 * fixture, which appends them to the one database.
 */
#include "progression/loots_linker.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/log.h"
#include "progression/loot_base_asset.h"

namespace yg {
namespace {

using ::testing::ElementsAre;

// Records its name in a shared journal when taken.
struct JournalLoot : LootBaseAsset {
  // The journal is borrowed, not owned, so it has to be alive whenever Take runs.
  explicit JournalLoot(std::vector<std::string>* journal) : journal(journal) {}
  void Take() override { journal->push_back(Name()); }
  std::vector<std::string>* journal;
};

struct LootsLinkerTest : ::testing::Test {
  LootsAsset& Table(const std::string& name, int id, std::vector<LootsAsset::LootChance> chances) {
    auto& table = engine.Assets().Create<LootsAsset>(name);
    table.id = id;
    table.lootChances = std::move(chances);
    // Tables enter the database in call order, which is the authored order that a fall-back search
    // goes by.
    db.database.emplace_back(&table);
    return table;
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  std::vector<std::string> journal;
  LootsDatabase& db = engine.Assets().Create<LootsDatabase>("Loots");
  JournalLoot& gold = engine.Assets().Create<JournalLoot>("gold", &journal);
  JournalLoot& skill = engine.Assets().Create<JournalLoot>("skill", &journal);
  JournalLoot& never = engine.Assets().Create<JournalLoot>("never", &journal);
};

TEST_F(LootsLinkerTest, SpawnsTheLootOfTheTableForItsIdInOrder) {
  Table("Base", 0, {{&gold, 100}});
  // A chance of -1 lies below even a draw of 0, so this entry can't be given. A chance of 0 would
  // still pass on a draw of exactly 0.
  Table("Deep", 5, {{&skill, 100}, {&never, -1}, {&gold, 100}});
  auto& linker = engine.CreateObject("Enemy").AddComponent<LootsLinker>();
  linker.database = &db;
  // No ID has been set yet, and the linker's initial one leads to table "Base".
  linker.SpawnLoots();
  EXPECT_THAT(journal, ElementsAre("gold"));
  journal.clear();
  linker.SetID(7);
  EXPECT_EQ(linker.ID, 7);
  linker.SpawnLoots();
  EXPECT_THAT(journal, ElementsAre("skill", "gold")) << "7 falls back to table 5";
}

TEST_F(LootsLinkerTest, WithoutADatabaseOrATableItGivesNothing) {
  auto& linker = engine.CreateObject("Enemy").AddComponent<LootsLinker>();
  linker.SpawnLoots();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "LootsLinker has no database"));
  linker.database = &db;
  // With a database but only table 5, the linker's initial ID finds neither a match nor a table 0,
  // so the gold entry stays untaken even at full chance.
  Table("Deep", 5, {{&gold, 100}});
  linker.SpawnLoots();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no loot table with ID 0"));
}

}  // namespace
}  // namespace yg
