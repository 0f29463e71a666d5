// The amounts that play adds up (loot, levels, experience) are bounded where they are
// authored, so no accepted value overflows in play.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/scenarios/game_content.h"
#include "platform/engine.h"

namespace yg {
namespace {

using ::testing::HasSubstr;

TEST(GameRanges, AmountsThatWouldOverflowInPlayAreRefusedAtLoad) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // 2147483647 is the largest 32-bit signed int, so adding even 1 to it in play would overflow.
  // The two zero cases test a lower limit instead: 1 for energyBar, anything above 0 for radius.
  // Their expected texts give just the tail of the path, which substring matching allows.
  const Case cases[] = {
      {R"({"assets": [{"kind": "IntLoot", "id": "Gold", "defaultLoot": 2147483647}]})",
       "/assets/0/defaultLoot: 2147483647 is out of range for defaultLoot (expected -1000000 to 1000000)"},
      {R"({"assets": [{"kind": "EnemySpawner", "id": "S", "additionalLevel": 2147483647}]})",
       "/assets/0/additionalLevel: 2147483647 is out of range for additionalLevel (expected -1000 to 1000)"},
      {R"({"templates": [{"id": "J", "root": {"components": [{"kind": "JarArea", "experienceToGain": 2147483647}]}}]})",
       "/templates/0/root/components/0/experienceToGain: 2147483647 is out of range for experienceToGain (expected 0 to 1000000)"},
      {R"({"templates": [{"id": "M", "root": {"components": [{"kind": "BattleMover", "energyBar": 0}]}}]})",
       "/energyBar: 0 is out of range for energyBar (expected 1 to 1000000)"},
      {R"({"templates": [{"id": "B", "root": {"components": [{"kind": "SphereCollider", "radius": 0}]}}]})",
       "/radius: 0 is out of range for radius (expected above 0)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A new engine for each case keeps one case's content out of the next. The kinds are
    // registered before loading because the JSON names them.
    Engine engine;
    RegisterGameKinds(engine.Types());
    ContentLoader loader(engine);
    std::string all;
    // Joining the errors lets the expected one stand anywhere in the list; a text that loads
    // without errors leaves this empty and fails the match.
    for (const auto& e : loader.LoadTexts({{"t.json", c.json}})) all += Format(e) + "\n";
    EXPECT_THAT(all, HasSubstr(c.expected));
  }
}

TEST(GameRanges, TheBoundsThemselvesAreAccepted) {
  Engine engine;
  RegisterGameKinds(engine.Types());
  ContentLoader loader(engine);
  // One upper limit, 1000000, and one lower limit, -1000, show that the ends of these ranges are
  // inclusive.
  const auto errors = loader.LoadTexts({{"t.json", R"({"assets": [
      {"kind": "IntLoot", "id": "Gold", "defaultLoot": 1000000},
      {"kind": "EnemySpawner", "id": "S", "additionalLevel": -1000}]})"}});
  EXPECT_TRUE(errors.empty()) << (errors.empty() ? "" : Format(errors[0]));
}

}  // namespace
}  // namespace yg
