// `yggrun validate` is clean exactly when a run can start: each case breaks one thing a run
// needs in a copy of the small playable folder tests/content/run.

#include <filesystem>
#include <fstream>
#include <sstream>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/sprite_art_check.h"
#include "app/validate.h"
#include "app/scenarios/game_content.h"
#include "platform/engine.h"
#include "platform/reflect/load_context.h"

namespace yg {
namespace {

using ::testing::HasSubstr;

// Each fixture test gets its own disposable copy of the playable content folder, changes files in
// it, then runs the folder validator in-process and checks both the returned status and the
// printed report. The constructor makes the copy and the destructor deletes it, so the source tree
// is only read. Edits must be on disk before the validator is called, since it is given nothing
// but the folder. The last test stands apart from the fixture: it runs the art and sound check
// directly on the game's real content.
class ValidateRun : public ::testing::Test {
 protected:
  ValidateRun() {
    // The folder is named after the running test, so two tests of this fixture don't work in the
    // same copy.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("yg_validate_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was killed can leave its folder behind, and the copy below throws on a file that
    // already exists because no overwrite option is given.
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(std::filesystem::path(YG_SOURCE_DIR) / "tests/content/run", folder_,
                          std::filesystem::copy_options::recursive);
  }
  ~ValidateRun() override { std::filesystem::remove_all(folder_); }

  // Replaces the value at `pointer` of `file`.
  void Edit(const std::string& file, const std::string& pointer, const Json& value) {
    Json doc;
    // The stream is a temporary, so the file is closed again before the write below truncates it.
    std::ifstream(folder_ / file) >> doc;
    // A pointer that matches nothing doesn't fail here: the missing member is created, so a
    // mistyped path adds a value instead of replacing one.
    doc[Json::json_pointer(pointer)] = value;
    // The temporary stream flushes and closes at the end of this statement, so a following
    // Validate() reads the whole document.
    std::ofstream(folder_ / file) << doc.dump(1);
  }
  std::pair<int, std::string> Validate() {
    std::ostringstream out;
    const int status = ValidateFolder(folder_, out);
    return {status, out.str()};
  }

  std::filesystem::path folder_;
};

TEST_F(ValidateRun, ThePlayableFolderIsClean) {
  const auto [status, out] = Validate();
  EXPECT_EQ(status, 0);
  EXPECT_THAT(out, HasSubstr("no errors"));
}

TEST_F(ValidateRun, WhatKeepsARunFromStartingIsAnError) {
  struct Case {
    const char* what;
    const char* file;
    const char* pointer;
    Json value;
    const char* expected;
  };
  // The pointers address assets by position, so reordering the assets in map.json or game.json
  // makes these edits hit other objects. In a range, element 0 is x: [0, 3] is reported as x 0,
  // while [1, 2147483647] passes that check and is refused for its grid width.
  const Case cases[] = {
      {"a pre-boss range starting at 0", "map.json", "/assets/7/numberOfPreBossNodes", Json::array({0, 3}),
       "map.json: /assets/7: the map generator refuses it: MapConfig TestMap has numberOfPreBossNodes.x 0"},
      {"a pre-boss range up to the int maximum", "map.json", "/assets/7/numberOfPreBossNodes",
       Json::array({1, 2147483647}), "grid width of 2147483647"},
      {"a huge minimum of starting nodes", "map.json", "/assets/7/minNumberOfStartingNodes", 1000000,
       "grid width of 1000000"},
      {"a negative minimum of starting nodes", "map.json", "/assets/7/minNumberOfStartingNodes", -1,
       "minNumberOfStartingNodes -1"},
      {"a blueprint naming no scene that exists", "map.json", "/assets/0/scenes/1", "Nowhere",
       "map.json: /assets/0/scenes/1: no scene \"Nowhere\" in the content"},
      {"a blueprint without scenes", "map.json", "/assets/1/scenes", Json::array(),
       "map.json: /assets/1/scenes: a node blueprint needs at least one scene"},
      {"a scene loader that never fills its bar", "game.json", "/assets/4/progressSpeed", 0,
       "game.json: /assets/4/progressSpeed: 0 is out of range for progressSpeed (expected above 0)"},
      {"a negative blueprint weight", "map.json", "/assets/4/layer/0/chance", -5,
       "/assets/4/layer/0/chance: -5 is out of range for chance (expected 0 to 1000000)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts from the untouched content; otherwise the previous case's error would
    // still be there, and the copy would throw on the existing files.
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(std::filesystem::path(YG_SOURCE_DIR) / "tests/content/run", folder_,
                          std::filesystem::copy_options::recursive);
    Edit(c.file, c.pointer, c.value);
    const auto [status, out] = Validate();
    EXPECT_EQ(status, 1);
    EXPECT_THAT(out, HasSubstr(c.expected));
  }
}

TEST_F(ValidateRun, AnEmptyFolderCannotStartARun) {
  // Drops the copy the constructor made; the folder itself is created again, so the error is about
  // its content and not about a missing directory.
  std::filesystem::remove_all(folder_);
  std::filesystem::create_directories(folder_);
  const auto [status, out] = Validate();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(out, HasSubstr("no scene \"Game\" in the build list: a run starts in the persistent scene Game"));
}

TEST_F(ValidateRun, HiddenFilesAreWarnedOfAndDoNotFailTheFolder) {
  // A lone brace is not valid JSON, so status 0 also shows that the file was not parsed.
  std::ofstream(folder_ / ".draft.json") << "{";
  const auto [status, out] = Validate();
  EXPECT_EQ(status, 0);
  EXPECT_THAT(out, HasSubstr("warning: .draft.json: hidden file skipped"));
}

// Sprite names need a drawing in the folder's art/: found ones pass, each missing one is an error
// at its file and JSON path (a look's "{}" is any name, a wiring's SetSprite names one too); sound
// clips need a preset or a music loop in sound/presets.txt.
TEST_F(ValidateRun, ASpriteNameWithoutArtIsAnErrorAtItsPath) {
  std::filesystem::create_directories(folder_ / "art/heroes");
  std::ofstream(folder_ / "art/banner.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  std::ofstream(folder_ / "art/heroes/Sigrid_idle.svg") << "<svg xmlns=\"http://www.w3.org/2000/svg\"/>";
  std::filesystem::create_directories(folder_ / "sound");
  std::ofstream(folder_ / "sound/presets.txt") << "# name wave ...\nhit noise 1400 300 0.1 0.5\n"
                                                 "music theme 84 sine 0.2 D4 - F4\n";
  // The error paths below count from 0 in this components array: 1 is the second SpriteRenderer, 2
  // the MarkLook, 3 the Action. Sigrid_idle.svg satisfies the idle pattern, but no file fits the
  // hurt one.
  std::ofstream(folder_ / "looks.json") << R"({"templates": [{"id": "Sign", "root": {"name": "Sign", "components": [
    {"kind": "SpriteRenderer", "sprite": "banner"},
    {"kind": "SpriteRenderer", "sprite": "banner_torn"},
    {"kind": "MarkLook", "idle": "heroes/{}_idle", "hurt": "heroes/{}_hurt", "strike": ""},
    {"kind": "Action", "OnAct": [{"object": "Sign", "component": "SpriteRenderer", "index": 1, "call": "SetSprite", "arg": "flag"},
                                 {"object": "Sign", "component": "AudioSource", "call": "PlayClip", "arg": "hit"},
                                 {"object": "Sign", "component": "AudioSource", "call": "PlayClip", "arg": "thud"}]},
    {"kind": "AudioSource", "clip": "theme"}
  ]}}]})";
  const auto [status, out] = Validate();
  EXPECT_EQ(status, 1);
  EXPECT_THAT(out, HasSubstr("looks.json: /templates/0/root/components/1/sprite: no art for the sprite \"banner_torn\" "
                             "(expected a drawing art/banner_torn.svg)"));
  EXPECT_THAT(out, HasSubstr("looks.json: /templates/0/root/components/2/hurt: no art for the sprite \"heroes/{}_hurt\""));
  EXPECT_THAT(out, HasSubstr("looks.json: /templates/0/root/components/3/OnAct/0/arg: no art for the sprite \"flag\""));
  EXPECT_THAT(out, HasSubstr("looks.json: /templates/0/root/components/3/OnAct/2/arg: no sound \"thud\""));
  // The four are banner_torn, the hurt pattern, flag and thud; the names that do resolve, such as
  // banner, hit and theme, must add nothing to the count.
  EXPECT_THAT(out, HasSubstr("4 errors"));
}

// The game's own content has a drawing for every sprite name it uses, and a preset for every sound.
TEST(GameArt, EverySpriteNameOfTheGameHasArt) {
  const std::filesystem::path content = std::filesystem::path(YG_SOURCE_DIR) / "content";
  Engine engine;
  // The kinds are registered before the check, which is handed this type registry to go through
  // the content with.
  RegisterGameKinds(engine.Types());
  // The floors make a scan that finds few or no names fail, which the loop below might not show.
  EXPECT_GT(ArtNames(content).size(), 50u);
  EXPECT_GT(SoundNames(content).size(), 20u);
  // Failures here are not fatal, so one run lists every missing drawing or sound.
  for (const ContentError& e : CheckSpriteArt(content, engine.Types())) ADD_FAILURE() << e.file << ": " << e.path << ": " << e.message;
}

}  // namespace
}  // namespace yg
