/*
 * Captures the game's key screens as text for a fixed seed and compares each capture with a stored
 * copy, one test run per moment name. The name selects both the screens to capture and the file to
 * compare with, so a name added to the list needs a stored file too. A separate test pins the
 * refusal of a name the capture does not know.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "app/scenarios/screen_moment.h"

namespace yg {
namespace {

// The stored dumps of the game's key screens for seed 1. After an intended change of the
// screens or of the run, rewrite them with YG_UPDATE_SCREENS=1 (for example
// `YG_UPDATE_SCREENS=1 build/test/yggrun_presentation_tests --gtest_filter='*ScreenDumps*'`).
std::filesystem::path Stored(const std::string& moment) {
  return std::filesystem::path(YG_SOURCE_DIR) / "tests/presentation/screens" / ("seed1_" + moment + ".txt");
}

std::string ReadAll(const std::filesystem::path& path) {
  // Binary mode here and in the rewrite below keeps line endings untranslated, so the comparison
  // is byte for byte.
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class ScreenDumps : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenDumps, MatchTheStoredCopy) {
  scenarios::ScreensRequest request;
  request.seed = 1;
  request.at = GetParam();
  std::string dump, error;
  ASSERT_TRUE(scenarios::CaptureScreens(request, dump, error)) << error;
  const auto path = Stored(GetParam());
  if (const char* update = std::getenv("YG_UPDATE_SCREENS"); update && std::string(update) == "1") {
    std::ofstream(path, std::ios::binary) << dump;
    // The skip leaves the test before the comparison, so a rewriting run reports these cases as
    // skipped, not passed.
    GTEST_SKIP() << "rewrote " << path;
  }
  ASSERT_TRUE(std::filesystem::exists(path)) << path << " is missing; write it with YG_UPDATE_SCREENS=1";
  EXPECT_EQ(dump, ReadAll(path)) << "the " << GetParam() << " screen changed; if on purpose, rerun with YG_UPDATE_SCREENS=1";
}

INSTANTIATE_TEST_SUITE_P(KeyScreens, ScreenDumps, ::testing::Values("title", "characters", "encyclopedia", "settings", "battle", "pause", "map"));

TEST(ScreenMomentTest, AnUnknownMomentIsRefusedWithTheListOfMoments) {
  scenarios::ScreensRequest request;
  request.at = "teatime";
  std::string dump, error;
  EXPECT_FALSE(scenarios::CaptureScreens(request, dump, error));
  EXPECT_EQ(error, "unknown moment \"teatime\" (expected title, characters, encyclopedia, settings, battle, pause, notice, map, end or a number of seconds)");
}

}  // namespace
}  // namespace yg
