/*
 * Tests how LootsDatabase answers a requested ID with a table. An exact ID wins; otherwise the
 * tables are searched in authored order, with table 0 as the required fall-back. The fixture
 * builds small databases in one engine and compares the ID of the answer, and the captured log
 * shows which lookups count as failures.
 */
#include "progression/loots_database.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/engine.h"
#include "platform/log.h"

namespace yg {
namespace {

struct LootsDatabaseTest : ::testing::Test {
  // A database holding tables with these IDs, in this order; each table is named "T<id>".
  LootsDatabase& Make(std::initializer_list<int> ids) {
    // The counter gives each call its own asset names within the engine shared by a test's cases:
    // the first database is "Loots1" and its table 0 is "T0_1".
    auto& db = engine.Assets().Create<LootsDatabase>("Loots" + std::to_string(++made));
    for (int id : ids) {
      const std::string name = "T" + std::to_string(id) + "_" + std::to_string(made);
      // An ID repeated in the list finds the table made earlier in the same call, so that table is
      // listed twice rather than created twice under one name.
      LootsAsset* table = engine.Assets().Find<LootsAsset>(name);
      if (!table) table = &engine.Assets().Create<LootsAsset>(name);
      table->id = id;
      db.database.emplace_back(table);
    }
    return db;
  }
  // The ID of the table GetData answers with, or "none".
  std::string Answer(LootsDatabase& db, int id) {
    LootsAsset* table = db.GetData(id);
    return table ? std::to_string(table->ID()) : "none";
  }
  Engine engine;
  CaptureSink log;
  ScopedSink attached{engine.Log(), log};
  int made = 0;
};

TEST_F(LootsDatabaseTest, MissingKeysFallBackToTheLastTableAtOrBelowInAuthoredOrder) {
  // Order matters, not closeness: for {0, 10, 5} a request of 12 answers 5, the last listed table
  // at or below 12, although 10 is nearer. A request of -3 has no table at or below it and gets
  // table 0.
  struct Case {
    std::initializer_list<int> tables;
    int request;
    const char* answer;
  } cases[] = {
      {{0, 5, 10}, 7, "5"},  {{0, 5, 10}, 12, "10"}, {{0, 5, 10}, 5, "5"}, {{0, 5, 10}, -3, "0"},
      {{0, 5, 10}, 0, "0"},  {{0, 10, 5}, 12, "5"},  {{0, 10, 5}, 10, "10"}, {{5, 0}, 3, "0"},
  };
  for (const Case& c : cases) {
    std::string tables;
    for (int id : c.tables) tables += std::to_string(id) + " ";
    SCOPED_TRACE("tables " + tables + "request " + std::to_string(c.request));
    EXPECT_EQ(Answer(Make(c.tables), c.request), c.answer);
  }
  EXPECT_EQ(log.entries.size(), 0u) << "a fall-back is not a failed lookup";
}

TEST_F(LootsDatabaseTest, WithoutTableZeroAMissingKeyIsAnErrorAndNone) {
  // Table 5 lies below 7 but is not used for it: without a table 0 there is no fall-back at all.
  LootsDatabase& db = Make({5, 10});
  EXPECT_EQ(Answer(db, 10), "10") << "exact keys still answer";
  EXPECT_EQ(Answer(db, 7), "none");
  EXPECT_TRUE(log.Contains(LogLevel::Error, "LootsDatabase has no loot table with ID 0 to fall back on for ID 7"));
}

TEST_F(LootsDatabaseTest, DuplicateIdsAreReportedAndTheFirstTableWins) {
  auto& db = engine.Assets().Create<LootsDatabase>("Loots");
  auto& first = engine.Assets().Create<LootsAsset>("First");
  auto& second = engine.Assets().Create<LootsAsset>("Second");
  first.id = second.id = 4;
  db.database = {&first, &second};
  // 4 is found directly and yields the first table; 7 has no match and no table 0, so it yields
  // null.
  for (int request : {4, 7}) {
    SCOPED_TRACE(request);
    // Entries from the previous request would otherwise be counted again, making two warnings on
    // the second pass.
    log.entries.clear();
    EXPECT_EQ(db.GetData(request), request == 4 ? &first : nullptr);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1) << "one build per request, one warning per repeated ID";
    EXPECT_TRUE(
        log.Contains(LogLevel::Warning, "LootsDatabase is trying to add existing key\nAborting binding key: 4"));
  }
}

}  // namespace
}  // namespace yg
