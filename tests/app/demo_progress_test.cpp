#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/demo.h"
#include "platform/app_info/app_info.h"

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
    // Seed 5 is won by Sigrid with Mjolnir equipped, a mystery met and both draugr notes opened,
    // and then won by Bjorn (found by playing the demo twice on a fresh folder for seeds 1-60:
    // 5, 16, 22, 25, 29, 32, 54 and 55 do).
    options.seed = 5;
    options.dataDir = data.string();
    options.character = character;
    ::testing::internal::CaptureStdout();
    const int status = RunDemo(options);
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
  EXPECT_THAT(first, HasSubstr("encyclopedia entry unlocked: Mjolnir"));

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
