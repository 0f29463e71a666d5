// Content that reloads while a run plays (`play --watch`): on a copy of the game's content, an
// edit of an enemy's damage formula is taken in at the next level entry, not before, and the run
// goes on; an edit that does not load is shown on screen and the last good formula kept.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>

#include "foundation/function_asset.h"
#include "tests/app/terminal_test_kit.h"

namespace yg::terminal {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

struct ContentCopy {
  ContentCopy() {
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(test::SourcePath("content"), root / "content", fs::copy_options::recursive);
  }
  ~ContentCopy() { fs::remove_all(root); }
  // Replaces the formula of FunctionAsset `id` in combat/enemies.json with `math`.
  void SetFormula(const std::string& id, const std::string& math) {
    const fs::path file = root / "content/combat/enemies.json";
    std::string text = test::ReadFile(file);
    const std::regex entry("(\"id\": \"" + id + "\",\\s*\"functionType\": \"Math\",\\s*\"math\": )\"[^\"]*\"");
    const std::string edited = std::regex_replace(text, entry, "$1\"" + math + "\"");
    ASSERT_NE(edited, text) << "no formula " << id << " in " << file;
    std::ofstream(file, std::ios::binary | std::ios::trunc) << edited;
  }
  fs::path root = fs::temp_directory_path() / ("yggrun-watch-" + std::to_string(::getpid()));
};

TEST(ContentWatch, AnEditedFormulaIsUsedFromTheNextLevelAndABrokenEditKeepsTheLastGood) {
  ContentCopy copy;
  SessionOptions o;
  o.content = (copy.root / "content").string();
  o.dataDir = copy.root / "data";
  o.autopilot = true;
  o.watch = true;
  test::Session s(o, 100, 30);
  ASSERT_TRUE(s.started);
  auto* damage = s.engine.Assets().Find<FunctionAsset>("DraugrDamage");
  ASSERT_NE(damage, nullptr);
  const float original = damage->GetData(2);

  // On to the first level, then the edit: it waits for the next level entry.
  auto levels = [&] { return s.session.Run().Summary().levels; };
  int frames = 0;
  while (levels() < 1 && frames++ < 30 * 60) s.Frame();
  ASSERT_GE(levels(), 1);
  copy.SetFormula("DraugrDamage", "1 + 0 * x");
  s.Frames(30);  // the change is seen within half a second
  EXPECT_EQ(damage->GetData(2), original) << "taken in before the next level";

  const int first = levels();
  frames = 0;
  while (levels() == first && !s.session.Run().Summary().died && frames++ < 30 * 300) s.Frame();
  ASSERT_GT(levels(), first) << "the autopilot did not reach the next level";
  EXPECT_EQ(damage->GetData(2), 1.0f);
  EXPECT_THAT(s.session.Front().ToolNote(), HasSubstr("content reloaded: 1 asset (DraugrDamage)"));
  EXPECT_THAT(s.Text(), HasSubstr("content reloaded"));

  // A formula that does not parse: reported with its place, and the last good one kept.
  copy.SetFormula("DraugrDamage", "1 + * x");
  s.Frames(30);
  const int second = levels();
  frames = 0;
  while (levels() == second && !s.session.Run().Summary().died && frames++ < 30 * 300) s.Frame();
  ASSERT_GT(levels(), second);
  EXPECT_EQ(damage->GetData(2), 1.0f);
  EXPECT_THAT(s.session.Front().ToolNote(), HasSubstr("content not reloaded"));
  EXPECT_THAT(s.session.Front().ToolNote(), HasSubstr("combat/enemies.json: /assets/"));
}

}  // namespace
}  // namespace yg::terminal
