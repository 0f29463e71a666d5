#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "app/scenarios/game_content.h"
#include "app/scenarios/run_scenario.h"
#include "platform/reactive.h"

namespace yg {
namespace {

// Seed 12 used to stop at the frame limit on layer 7: each throw at a near enemy halved the
// shared sword damage (the projectile wrote its halved damage into PlayerDamage), down to 2,
// and the enemies outlasted the run. The run ends now; the sword keeps the character's damage
// and throws deal the character's throw damage (Sigrid: 6, halved to 3 near).
TEST(GameRun, ThrowsLeaveTheSwordsDamageAloneAndSeed12Ends) {
  Engine engine;
  std::vector<std::string> lines;
  scenarios::RunScenario run(engine, DefaultContentFolder(), scenarios::RunOptions{12},
                             [&](double, std::string_view l) { lines.emplace_back(l); });
  ASSERT_TRUE(run.Errors().empty());
  run.Start();
  int lowest = 1 << 30;
  while (!run.Ended() && !run.Died() && run.Summary().frames < run.Options().maxFrames) {
    run.Step();
    if (const auto* sword = engine.Assets().Find<SharedValue<int>>("PlayerDamage"); sword && sword->Value() > 0)
      lowest = std::min(lowest, sword->Value());
  }
  run.Finish();
  EXPECT_TRUE(run.Ended() || run.Died()) << lines.back();
  EXPECT_EQ(lowest, 10) << "Sigrid's sword damage";
  const std::regex thrown(R"(hit landed: None stroke on \w+ for (\d+) damage.*)");
  int throws = 0;
  for (const std::string& l : lines) {
    std::smatch m;
    if (!std::regex_match(l, m, thrown)) continue;
    ++throws;
    EXPECT_THAT(m[1].str(), ::testing::AnyOf("6", "3")) << l;
  }
  EXPECT_GT(throws, 0);
}

}  // namespace
}  // namespace yg
