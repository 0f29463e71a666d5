#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <tuple>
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
  // open their entries (threshold 1), named as the player reads them, in the same frame.
  const auto stampOf = [&](const std::string& prefix, const std::string& skip) {
    for (size_t at = first.find(prefix); at != std::string::npos; at = first.find(prefix, at + 1)) {
      const size_t from = at + prefix.size();
      const std::string id = first.substr(from, first.find_first_of(" \n", from) - from);
      const size_t line = first.rfind('\n', at);
      if (id != skip) return first.substr(line == std::string::npos ? 0 : line + 1, at - (line == std::string::npos ? 0 : line + 1));
    }
    return std::string("?");
  };
  EXPECT_THAT(first, HasSubstr(stampOf("skill equipped: ", "") + "encyclopedia entry unlocked: "));
  EXPECT_THAT(first, HasSubstr(stampOf("item gained: ", "Mead") + "encyclopedia entry unlocked: "));
  EXPECT_THAT(first, Not(HasSubstr("encyclopedia entry unlocked: IronRing"))) << "an entry reads as its item's name";

  const auto [secondStatus, second] = play("Bjorn");
  EXPECT_EQ(secondStatus, 0) << "the save kept Bjorn unlocked";
  EXPECT_THAT(second, HasSubstr("encyclopedia entry unlocked: Bjorn Bear-Hide"));
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia entry unlocked: Sigrid"))) << "Sigrid's entry was opened before";
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia entry unlocked: Draugr")));
  EXPECT_THAT(second, Not(HasSubstr("encyclopedia note opened: Draugr"))) << "the draugr's notes were all open before";
  EXPECT_THAT(second, HasSubstr("character unlocked: Freydis (lootbox)"));
  std::filesystem::remove_all(data);
}

// A save damaged between two launches: the demo loads the backup, keeps the damaged file aside,
// writes the new save, says so and succeeds.
TEST(DemoProgress, ADamagedSaveIsKeptAsideAndTheNewSaveIsReportedAsWritten) {
  namespace fs = std::filesystem;
  const fs::path data = fs::temp_directory_path() / ("yggrun-demo-damaged-" + std::to_string(::getpid()));
  fs::remove_all(data);
  auto play = [&] {
    DemoOptions options;
    options.dataDir = data.string();
    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    const std::filesystem::path before = Application().persistentDataPath;
    const int status = RunDemo(options);
    Application().persistentDataPath = before;
    Preferences().Close();
    const std::string err = ::testing::internal::GetCapturedStderr();
    return std::tuple{status, ::testing::internal::GetCapturedStdout(), err};
  };
  ASSERT_EQ(std::get<0>(play()), 0);
  const fs::path main = data / "PlayerFile.sav";
  fs::copy_file(main, data / "PlayerFile.sav.bak");
  std::string bytes;
  {
    std::ifstream in(main, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  const size_t at = bytes.find("runsPlayed");
  ASSERT_NE(at, std::string::npos);
  bytes[at + 3] = static_cast<char>(bytes[at + 3] ^ 2);
  std::ofstream(main, std::ios::binary | std::ios::trunc) << bytes;

  const auto [status, out, err] = play();
  EXPECT_EQ(status, 0) << err;
  EXPECT_THAT(out, HasSubstr("the checksum does not match"));
  EXPECT_THAT(out, HasSubstr("Loaded the backup"));
  EXPECT_THAT(out, HasSubstr("it is kept as PlayerFile.sav.corrupt-"));
  EXPECT_THAT(out, HasSubstr("game saved: PlayerFile.sav"));
  EXPECT_THAT(out, HasSubstr("progress: runs played 2")) << "the backup's count, not a fresh one";
  EXPECT_THAT(err, Not(HasSubstr("not saved")));
  fs::remove_all(data);
}

}  // namespace
}  // namespace yg
