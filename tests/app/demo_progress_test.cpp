#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/demo.h"
#include "platform/app_info/app_info.h"
#include "platform/storage/player_prefs.h"

namespace yg {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// Two demos on one data folder, as two launches of the game: what the first unlocks and opens
// in the encyclopedia, the second finds in the save.
TEST(DemoProgress, UnlocksAndEncyclopediaProgressSurviveFromOneDemoToTheNext) {
  const std::filesystem::path data = std::filesystem::temp_directory_path() /
                                     ("yggrun-demo-progress-" + std::to_string(::getpid()));
  std::filesystem::remove_all(data);
  auto play = [&](const std::string& character) {
    DemoOptions options;
    // Seed 5 is won by Sigrid with a mystery met and both draugr notes opened, and then won by
    // Bjorn (found by playing the demo twice on a fresh folder for the seeds Sigrid wins in 1-25:
    // 5, 11, 12, 14, 16, 17, 19, 22 and 25 do).
    options.seed = 5;
    options.dataDir = data.string();
    options.character = character;
    ::testing::internal::CaptureStdout();
    // The demo makes its folder the application's and opens the preferences there: the tests
    // after it keep to their own.
    const std::filesystem::path before = Application().persistentDataPath;
    const int status = RunDemo(options);
    Application().persistentDataPath = before;
    Preferences().Close();
    return std::pair{status, ::testing::internal::GetCapturedStdout()};
  };
  const auto [lockedStatus, lockedText] = play("Bjorn");
  EXPECT_NE(lockedStatus, 0) << "Bjorn is locked in a new save";

  const auto [firstStatus, first] = play("");
  EXPECT_EQ(firstStatus, 0);
  EXPECT_THAT(first, HasSubstr("encyclopedia entry unlocked: Sigrid the Shieldmaiden"));
  EXPECT_THAT(first, HasSubstr("mystery: "));
  EXPECT_THAT(first, HasSubstr("character unlocked: Bjorn (lootbox)"));
  // Defeated draugar (threshold 3) and an equipped skill open entries; the second opens more notes.
  EXPECT_THAT(first, HasSubstr("encyclopedia entry unlocked: Draugr (1 of 2 note(s) open)"));
  EXPECT_THAT(first, HasSubstr("encyclopedia note opened: Draugr, note 2 of 2"));
  // The first skill equipped and the first item picked (Mead is Sigrid's own: it is not picked)
  // open their entries (threshold 1).
  const auto named = [&](const std::string& prefix, const std::string& skip) {
    for (size_t at = first.find(prefix); at != std::string::npos; at = first.find(prefix, at + 1)) {
      const size_t from = at + prefix.size();
      const std::string id = first.substr(from, first.find_first_of(" \n", from) - from);
      if (id != skip) return id;
    }
    return std::string("?");
  };
  EXPECT_THAT(first, HasSubstr("encyclopedia entry unlocked: " + named("skill equipped: ", "") + " (1 of "));
  EXPECT_THAT(first, HasSubstr("encyclopedia entry unlocked: " + named("item gained: ", "Mead") + " (1 of "));

  const auto [secondStatus, second] = play("Bjorn");
  EXPECT_EQ(secondStatus, 0) << "the save kept Bjorn unlocked";
  EXPECT_THAT(second, HasSubstr("encyclopedia entry unlocked: Bjorn Bear-Hide"));
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia entry unlocked: Sigrid"))) << "Sigrid's entry was opened before";
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia entry unlocked: Draugr")));
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia note opened: Draugr"))) << "the draugr's notes were all open before";
  EXPECT_THAT(second, HasSubstr("character unlocked: Freydis (lootbox)"));
  std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace yg
