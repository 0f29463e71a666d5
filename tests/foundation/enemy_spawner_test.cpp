/*
 * Draws entries from a weighted spawner table and checks which template comes out. Entry makes a
 * named template asset for each row, so a draw is identified by the name of its template. The
 * fixture seeds the global generator before each test, which keeps the drawn sequence the same
 * from run to run.
 */
#include "foundation/enemy_spawner.h"

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/random.h"

namespace yg {
namespace {

struct EnemySpawnerTest : ::testing::Test {
  EnemySpawnerTest() { GlobalRandom().Seed(3); }
  EnemySpawner::Spawner Entry(const char* id, float weight) {
    EnemySpawner::Spawner s;
    s.template_ = &engine.Assets().Create<Template>(id);
    s.weight = weight;
    return s;
  }
  Engine engine;
  EnemySpawner& table = engine.Assets().Create<EnemySpawner>("Goblins");
};

TEST_F(EnemySpawnerTest, AnEmptyTableGivesAnEntryWithoutTemplate) {
  const EnemySpawner::Spawner s = table.GetSelection();
  EXPECT_EQ(s.template_.Get(), nullptr);
  EXPECT_EQ(s.Weight(), 50.0f);
  EXPECT_EQ(table.additionalLevel, 0);
}

TEST_F(EnemySpawnerTest, DrawsByWeight) {
  struct Case {
    const char* name;
    float first, second;
    const char* always;
  } cases[] = {
      {"all weights 0: the first entry", 0, 0, "A"},
      {"a weight 0 entry loses", 0, 1, "B"},
      {"a weight 0 entry loses, last too", 2, 0, "A"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The case name is part of each id, so the templates of one case are not confused with those
    // of another.
    table.spawners = {Entry((std::string(c.name) + "A").c_str(), c.first),
                      Entry((std::string(c.name) + "B").c_str(), c.second)};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(table.GetSelection().template_->Name(), std::string(c.name) + c.always);
  }
  table.spawners = {Entry("light", 1), Entry("heavy", 3)};
  int heavy = 0;
  for (int i = 0; i < 400; ++i) heavy += table.GetSelection().template_->Name() == "heavy";
  // Heavy holds 3 of the total weight of 4, so about 300 of the 400 draws should pick it; the
  // bounds leave 50 on either side.
  EXPECT_GT(heavy, 250);
  EXPECT_LT(heavy, 350);
}

}  // namespace
}  // namespace yg
